/*
 * Turns a builder's hours at a site into progress, with the payment and the progress both kept by
 * the site. CanDoAction admits a site that is paid for or affordable, StartAction takes the
 * payment, and UpdateAction adds to the site until it is complete, then stops the unit and may
 * order it to work there.
 */
#include "units/actions/action_build.h"

#include "core/data/group_data.h"
#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "units/actions/action_factory.h"
#include "units/actions/action_gather.h"
#include "units/character/character.h"
#include "world/construction/construction.h"
#include "world/objects/interactable.h"
#include "world/production/gatherable.h"

namespace Marrowvale {

void ActionBuild::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("build_anim", build_anim);
    fields("build_tool", build_tool);
}

bool ActionBuild::CanDoAction(const Character& /*character*/, const Interactable* target) const {
    const Construction* site = target ? target->GetConstruction() : nullptr;
    // A site already paid for needs nothing more, so building goes on even if the stock has since
    // run out.
    return site && site->IsConstructing() && (site->HasPaidCost() || site->CanPayBuildCost());
}

void ActionBuild::StartAction(Character& character, Interactable* target) {
    Construction& site = *target->GetConstruction();
    site.PayBuildCost();
    if (!site.HasPaidCost()) return;
    character.HideTools();
    character.Animate(build_anim, true);
    character.ShowTool(build_tool);
    character.FaceToward(target->Position());
}

void ActionBuild::UpdateAction(Character& character, Interactable* target) {
    Construction& site = *target->GetConstruction();
    // With a multiplier of 1.5, a frame of 0.02 hours adds 0.03.
    site.AddProgress(TheGame::Get()->GetFrameHours() * character.GetBonusMult(BonusType::BuildSpeed, target));
    if (!site.IsCompleted()) return;

    // Read before Stop, so that the answer belongs to the order that raised this site.
    const bool automatic = character.IsAutoAction();
    character.Stop();
    if (automatic || character.CountQueuedOrders() > 0) return;
    if (target->GetFactory()) {
        character.Order(Get<ActionFactory>(), target);
    } else if (target->GetComponent<GatherBuilding>()) {
        character.Order(Get<ActionGather>(), target);
    }
}

void ActionBuild::StopAction(Character& character, Interactable* /*target*/) {
    DownTools(character);
}

}  // namespace Marrowvale
