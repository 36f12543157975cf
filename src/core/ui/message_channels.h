/*
 * Relays a record from content to C++ listeners: content calls the `RaiseEvent` operation, which
 * emits the record to whatever has connected to the signal, such as `MessagePanel`. The template
 * holds all the behaviour.
 */
#pragma once

#include "core/data/attribute_data.h"
#include "core/data/construction_data.h"
#include "core/data/group_data.h"
#include "core/data/tech_data.h"
#include "core/data/unit_data.h"
#include "platform/base/signal.h"
#include "platform/resource/asset.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

/// Carries one kind of news from whatever notices it to the message log. Content makes the connection:
/// `OnTechComplete: tech_complete:TechDataEventSO.RaiseEvent`.
template <class Record>
class MessageChannel : public Definition {
public:
    void Describe(Fields& fields) override {
        fields.Operation("RaiseEvent", this, &MessageChannel::RaiseEvent);
    }

    // Hands the pointer on unchecked, so a listener has to deal with null itself, as
    // `MessagePanel::SetMessageData` does.
    void RaiseEvent(Record* record) { OnEventRaised.Emit(record); }

    Signal<Record*> OnEventRaised;
};

// Empty classes give every record type a channel with a name of its own.
class TechDataEventSO final : public MessageChannel<TechData> {};
class ConstructionDataEventSO final : public MessageChannel<ConstructionData> {};
class AttributeDataEventSO final : public MessageChannel<AttributeData> {};
class ColonistDataEventSO final : public MessageChannel<ColonistData> {};
class GroupDataEventSO final : public MessageChannel<GroupData> {};

}  // namespace Marrowvale
