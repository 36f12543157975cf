// Bakes one effect or score of data/audio into an Ogg file. The build runs it; see Sound.cmake.

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "effect_synthesis.h"
#include "performance.h"
#include "platform/resource/node.h"

namespace Marrowvale {
namespace {

Node ReadDocument(const std::string& path) {
    std::ostringstream text;
    // Inserting a stream buffer fails when it yields no characters, so this one test catches a
    // file that will not open and an empty one alike.
    if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error(path + ": cannot be read");
    return Node::Parse(text.str(), path);
}

// A null `sound_font` means that the source is an effect; otherwise it is a score, played with
// that font.
void Bake(const std::string& output, const std::string& source, const char* sound_font) {
    const Node document = ReadDocument(source);
    const Recording sound =
        sound_font ? Perform(Score::Read(document), sound_font) : Synthesise(EffectRecipe::Read(document));
    sound.SaveOgg(output);
}

}  // namespace
}  // namespace Marrowvale

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        fmt::print(stderr,
                   "usage: bake-sound OUT.ogg EFFECT.yaml\n       bake-sound OUT.ogg SCORE.yaml FONT.sf2\n");
        return 2;
    }
    try {
        // With only two arguments given, arguments[3] is the null pointer that ends the list,
        // which is how Bake learns that there is no font.
        Marrowvale::Bake(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot bake {}: {}\n", arguments[2], error.what());
        return 1;
    }
}
