#pragma once

#include <map>
#include <string>
#include <vector>

namespace Marrowvale {

class Fields;
class Node;

/// A player of the ensemble: a General MIDI sound and how it is handled.
struct Instrument {
    void Describe(Fields& fields);
    bool IsKit() const { return !strokes.empty(); }

    std::string name;
    int program = 0;
    int octave = 4;               // of the tonic; middle C opens octave 4
    std::map<char, int> strokes;  // a drum kit's keys by letter
    float tune = 0;               // semitones
    float gain = 0;               // decibels
    float pan = 0;                // from -1, left, to 1
    float room = 0.4f;            // the share sent to the reverberation
    float ring = 0;               // seconds that a note sounds beyond its written length
    bool breath = false;          // long notes swell and take on vibrato
};

/// A piece of `data/audio/music`, with its patterns, sections and ornaments worked out into timed notes.
struct Score {
    struct Note {
        float start = 0;  // in seconds
        float length = 0;
        std::size_t instrument = 0;
        float pitch = 0;   // a MIDI key, which may lie between two; of a kit, the drum's key
        float weight = 1;  // 1 is an ordinary note
    };

    /// `ensemble` names the instruments and maqamat. Throws a `ContentError` on any mistake.
    static Score Read(const Node& document, const Node& ensemble);
    /// With the ensemble of `data/audio/ensemble.yaml`.
    static Score Read(const Node& document);

    std::vector<Instrument> instruments;
    std::vector<Note> notes;  // by start
    float length = 0;         // with the time that the last notes are given to die away
    float loudness = -20;     // the mean level, in decibels below full scale
};

}  // namespace Marrowvale
