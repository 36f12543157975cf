/*
 * Times the reading of one YAML text with many group definitions into the GroupData catalogue. The
 * text is built once and handed to Resources under a file name, and each round resets the engine
 * with the clock stopped, so that the load always starts afresh.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/registration.h"
#include "core/data/group_data.h"
#include "platform/engine.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

constexpr int kDefinitions = 100'000;

/// Reading one file of 100,000 groups, and filling their catalogue.
void ManyDefinitions(benchmark::State& state) {
    std::string yaml = "GroupData:\n";
    for (int index = 0; index < kDefinitions; ++index)
        yaml += fmt::format("  group{}: {{title: {{en: Group {}, zh: 组{}}}}}\n", index, index, index);
    RegisterClasses();
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        Engine::Reset();
        Resources::HideShippedDefinitions();
        Resources::Provide(fmt::format("{}/many.yaml", Resources::kDefinitionFolder), yaml);
        state.ResumeTiming();
        GroupData::Load(Resources::kDefinitionFolder);
        // The ids run from group0 to group99999 without a repeat, so a smaller catalogue means
        // that entries were lost.
        if (GroupData::GetAll().size() != kDefinitions) state.SkipWithError("some were not read");
    }
    Engine::Reset();
}
BENCHMARK(ManyDefinitions)->Name("Content/ManyDefinitions")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marrowvale
