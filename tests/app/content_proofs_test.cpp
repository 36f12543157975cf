/*
 * Checks that the proofs over the game's content notice a fault when there is one. Shipped fetches
 * a real definition, and ExpectCaught runs a proof before and after one of its fields is spoiled,
 * looking for certain words in the reported lines. The definitions are shared by the whole
 * program, so a field has to be restored before the next case runs. The last test needs no shipped
 * content and passes small YAML texts to UiCheck::TextProblems.
 */
#include "app/content_proofs.h"

#include <algorithm>
#include <utility>

#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "platform/resource/resources.h"
#include "platform/ui/ui_check.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using Lines = std::vector<std::string>;

/// Each case spoils one field of the shipped content, and puts it back.
class ContentProof : public SceneFixture {
protected:
    // Searches all loaded objects of the type for the id. The id must exist, since the result of
    // the search is dereferenced directly. The pointer leads to the shared object, so a change
    // made through it is seen by the proofs.
    template <class T>
    static T* Shipped(std::string_view id) {
        const std::vector<T*> all = Resources::LoadAll<T>();
        return *std::ranges::find(all, id, &T::id);
    }

    // type_identity_t keeps the third parameter out of deduction: T comes from the field alone,
    // and callers can pass a braced list or a string literal for the new value.
    template <class T>
    static void ExpectCaught(Lines (*proof)(), T& field, std::type_identity_t<T> spoiled,
                             std::string_view words) {
        const auto mentions = [&](const std::string& line) { return line.find(words) != line.npos; };
        // The words must be absent at first, or finding them later would prove nothing.
        EXPECT_TRUE(std::ranges::none_of(proof(), mentions)) << words;
        // After this swap spoiled holds the shipped value, and the second swap puts it back. The
        // checks are EXPECTs, so a failure does not skip the restoring.
        std::swap(field, spoiled);
        EXPECT_TRUE(std::ranges::any_of(proof(), mentions)) << words;
        std::swap(field, spoiled);
    }
};

TEST_F(ContentProof, FindsWhatANewGameCannotReach) {
    const auto proof = ContentProofs::OutOfReach;
    auto* smithy = Shipped<ConstructionData>("smithy");
    auto* helmet = Shipped<ItemData>("helmet");
    auto* masonry = Shipped<TechData>("tech_masonry");

    // A workshop that costs its own product takes the product with it.
    ExpectCaught(proof, smithy->craft_items, {{helmet, 1}}, "item 'helmet'");
    ExpectCaught(proof, Shipped<ConstructionData>("barrack")->craftable, false, "item 'spearman'");
    // A technology that requires itself can never be the first to be researched.
    ExpectCaught(proof, masonry->craft_requirements, {masonry}, "technology 'tech_masonry'");
    ExpectCaught(proof, smithy->craft_requirements, {Shipped<TechData>("tech_algebra")}, "building 'smithy'");
    ExpectCaught(proof, Shipped<ConstructionData>("family_court")->craftable, false, "colonist 'child'");
    // Silk grows only at Baghdad, whose market is all that the other cities have.
    ExpectCaught(proof, Shipped<CityData>("bagdad")->loot_items, {}, "'silk' is out of reach in: damascus");
}

TEST_F(ContentProof, FindsMissingNamesAndScenes) {
    // Shipped looks the building up by its old id before the swap. The proof must then complain of
    // the old id, which no longer belongs to any building.
    ExpectCaught(ContentProofs::MissingNames, Shipped<ConstructionData>("bazzar")->id, "bazaar", "'bazzar'");
    auto* basra = Shipped<CityData>("basra");
    ExpectCaught(ContentProofs::MissingScenes, basra->ColonySceneName, "Nowhere", "'Nowhere'");
    ExpectCaught(ContentProofs::MissingScenes, basra->BattleSceneName, "Nowhere", "'Nowhere'");
}

TEST_F(ContentProof, FindsTextsThatCannotBeShownInBothLanguages) {
    // The number is how many problems the text should raise. The same words in both languages pass
    // for "Shift" but count as a problem for "Deep well", and an empty translation counts like a
    // missing one.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"{en: Deep well, zh: 深井}", 0},
        {"{en: Shift, zh: Shift}", 0},
        {"{en: Well}", 1},
        {"{zh: 井}", 1},
        {"{en: Well, zh: ''}", 1},
        {"{en: Deep well, zh: Deep well}", 1},
        {"{en: Well, zh: 井𓂀}", 1},
    };
    for (const auto& [text, problems] : cases) {
        const Node document = Node::Parse("titles: [" + std::string(text) + "]", "case.yaml");
        EXPECT_EQ(UiCheck::TextProblems(document).size(), problems) << text;
    }
}

}  // namespace
}  // namespace Marrowvale
