#pragma once

#include <string>

#include "platform/base/ref.h"

namespace Marrowvale {

class Fields;

/// Shared content that other content refers to by name. Plain pointers to an asset stay good for the whole
/// run.
///
/// A class with a folder of its own (template, model, sprite, clip) offers `static T*
/// Find(std::string_view)`, which only checks that the name exists, and does its heavy loading on first use.
class Asset : public Tracked {
public:
    const std::string& AssetName() const { return asset_name; }

    /// Does now the loading that first use would do. The loading screen calls it.
    virtual void Preload() {}

protected:
    Asset() = default;
    explicit Asset(std::string name) : asset_name(std::move(name)) {}

private:
    friend class DefinitionStore;
    friend class PreloadQueue;

    std::string asset_name;
    bool queued = false;
};

/// An asset of the definitions folder. Each file there maps class names to named definitions:
///
///     ItemData:
///       _timber: {cargo_size: 2}                # a leading _ marks a mere base
///       wood: {extends: _timber, trade_cost: 3}
///
/// Classes may share a name; where that leaves a reference in doubt, write `ItemData:wood`.
class Definition : public Asset {
public:
    /// Lists what content may set. `AssetName` is known by then, so an id can default to it.
    virtual void Describe(Fields&) {}
    /// Runs once every definition has been read.
    virtual void OnLoad() {}
};

}  // namespace Marrowvale
