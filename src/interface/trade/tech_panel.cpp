/*
 * Runs the research window: it draws or restores the rare offer, shows the selected technology and
 * starts research on it. A slot's click sets `tech_selected`, and `RefreshDesc` rebuilds the
 * description from that and from `TechManager`. While the description is open, `OnUpdate` repeats
 * this. The offer is shared with the library through `Tech::onNeedOffer`, and `SetRandomTechs`
 * fills it once for whoever comes first.
 */
#include "interface/trade/tech_panel.h"

#include <fmt/core.h>

#include "core/game/pattern_manager.h"
#include "core/save/save_data.h"
#include "core/ui/the_ui.h"
#include "interface/trade/tech_slot.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/research/tech.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

void TechPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("desc_group", desc_group);
    fields("hint", hint);
    fields.Required("title", title);
    fields.Required("desc", desc);
    fields("cost_slot", cost_slot);
    fields("missing", missing);
    fields.Required("progress_txt", progress_txt);
    fields.Required("completed_txt", completed_txt);
    fields.Required("research_btn", research_btn);
    fields.Required("basicTech", basicTech);
    fields.Required("advancedTech", advancedTech);
    fields("basic_tech", basic_tech);
    fields("random_tech_slots", random_tech_slots);
    fields("random_techs", random_techs);
    fields.Check(random_techs.size() >= SaveData::kTechOffers, "random_techs",
                 "enough candidates for a whole offer");
    fields.Operation("ShowBasicTech", this, &TechPanel::ShowBasicTech);
    fields.Operation("ShowAdvancedTech", this, &TechPanel::ShowAdvancedTech);
    fields.Operation("OnClickResearch", this, &TechPanel::OnClickResearch);
}

void TechPanel::OnCreate() {
    UIPanel::OnCreate();
    // Inactive ones are included because one of the two grids is hidden, and its slots need clicks
    // and highlights as well.
    for (TechSlotButton* button : Object().GetComponentsInChildren<TechSlotButton>(Inactive::Include)) {
        tech_slots.emplace_back(button);
        button->onClick.Connect(this, &TechPanel::OnClickSlot);
    }
    ShowGrid(basic_tech);
    Tech::onNeedOffer.Connect(this, [this](Tech* library) {
        // The library may ask before this panel's `OnStart` has run, so the offer is made ready
        // here; if it exists already, the call changes nothing.
        SetRandomTechs();
        library->random_tech = random_tech;
    });
}

void TechPanel::SetRandomTechs() {
    if (!random_tech.empty()) return;
    auto& saved = SaveData::Get()->techRandom;
    std::vector<TechSet> unused = random_techs;
    Random::Shared().Shuffle(unused);

    // The saved ones come out of the pool first, so that a stand-in never repeats a later one.
    random_tech.resize(PatternManager::GetRandomTechCount());
    // Each saved technology returns to its own position. An empty save entry, or an id that is no
    // longer among the candidates, leaves a gap for the next loop.
    for (std::size_t i = 0; i < random_tech.size(); ++i) {
        const auto kept = std::ranges::find_if(
            unused, [&](const TechSet& set) { return saved[i] && set.tech->id == saved[i]->RandomTechId; });
        if (kept == unused.end()) continue;
        random_tech[i] = *kept;
        unused.erase(kept);
    }
    // Fills the gaps from the shuffled rest. With 5 candidates, 3 places and 1 kept, 4 remain for
    // 2 gaps. `next` is not tested against the end, so there must be at least as many candidates
    // as places.
    auto next = unused.begin();
    for (std::size_t i = 0; i < random_tech.size(); ++i) {
        if (!random_tech[i].tech) random_tech[i] = *next++;
        saved[i] = SaveRandomTechData{random_tech[i].tech->id};
    }

    // Slots beyond the offer are switched off: with 4 slots and 3 technologies the last one
    // disappears.
    for (std::size_t i = 0; i < random_tech_slots.size(); ++i) {
        random_tech_slots[i]->Object().SetActive(i < random_tech.size());
        if (i < random_tech.size()) random_tech_slots[i]->SetTech(random_tech[i].tech);
    }
}

void TechPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (hint) hint->SetActive(!desc_group->IsActiveSelf());
    // The stock changes while the window is open, and the button with it.
    if (desc_group->IsActiveSelf()) RefreshDesc();
}

void TechPanel::Toggle(bool instant) {
    UIPanel::Toggle(instant);
    TheUI::NoteOpened(BottomBar::Tech);
}

void TechPanel::Show(bool instant) {
    UIPanel::Show(instant);
    // Each opening starts without a description. `tech_selected` keeps its value, but `OnUpdate`
    // refreshes only while `desc_group` is active, so the old choice stays hidden until a slot is
    // clicked.
    HideDesc();
}

void TechPanel::ShowGrid(bool basic) {
    basic_tech = basic;
    basicTech->SetActive(basic);
    advancedTech->SetActive(!basic);
}

void TechPanel::HideDesc() {
    Highlight(nullptr);
    desc_group->SetActive(false);
}

// Null matches no button and so clears every highlight.
void TechPanel::Highlight(const TechData* tech) {
    for (const TechSlotButton* button : tech_slots)
        button->GetSlot()->SetHighlight(tech && button->tech == tech);
}

void TechPanel::OnClickSlot(TechSlot* slot) {
    tech_selected = slot->GetTech();
    RefreshDesc();
}

void TechPanel::OnClickResearch() {
    // Tested again at the click, before anything is paid; research that has started is not paid
    // for a second time.
    if (!tech_selected || TechManager::IsTechStarted(tech_selected) ||
        !TechManager::CanBeResearched(tech_selected))
        return;
    TechManager::PayTechCost(tech_selected);
    TechManager::StartTechResearch(tech_selected);
    RefreshDesc();
}

void TechPanel::RefreshDesc() {
    const TechData* tech = tech_selected;
    desc_group->SetActive(tech != nullptr);
    if (!tech) return;
    title->SetText(tech->GetTitle());
    desc->SetText(tech->GetDesc());
    research_btn->SetInteractable(TechManager::CanBeResearched(tech));
    research_btn->Object().SetActive(!TechManager::IsTechStarted(tech));
    progress_txt->Object().SetActive(TechManager::IsTechResearch(tech));
    // The progress is a fraction: 0.426 shows as 43%.
    progress_txt->SetText(fmt::format("{}%", RoundToInt(TechManager::GetTechProgressPercent(tech) * 100)));
    completed_txt->Object().SetActive(TechManager::IsTechCompleted(tech));
    Highlight(tech);
    ShowCost();
}

// Needs a selected technology; `RefreshDesc` returns before this call when there is none.
void TechPanel::ShowCost() {
    ShowCraftCost(cost_slot, *tech_selected);
    const bool paid = TechManager::IsTechStarted(tech_selected);
    if (missing) {
        std::string obstacles;
        if (!paid) {
            // Empty descriptions are skipped, so a single obstacle stands without a blank line,
            // and with none the text is hidden.
            for (const std::string& line :
                 {DescribeUnmetRequirements(*tech_selected), DescribeMissingCost(*tech_selected)}) {
                if (line.empty()) continue;
                if (!obstacles.empty()) obstacles += '\n';
                obstacles += line;
            }
        }
        missing->Object().SetActive(!obstacles.empty());
        missing->SetText(obstacles);
    }
    // Comes after `ShowCraftCost`, so that what the colony holds now has no bearing on a cost
    // already met.
    if (paid) {
        for (CraftSlot* slot : cost_slot) slot->SetQuantityValid(true);  // it has been paid
    }
}

}  // namespace Marrowvale
