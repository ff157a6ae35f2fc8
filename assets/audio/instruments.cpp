/*
 * Converts the note's pitch to a frequency once, then hands it to the synthesis function of the
 * instrument's family; where several instruments share a function, the instrument goes along so
 * that the function can tell them apart.
 */
#include "assets/audio/instruments.h"

#include "assets/audio/instruments/voices.h"

Samples playNote(Instrument instrument, double pitch, double seconds, float velocity, uint64_t seed) {
    const double f = midiFrequency(pitch);
    switch (instrument) {
        case Instrument::Strings:
        case Instrument::StringsTremolo:
        case Instrument::StringsShort: return bowedNote(instrument, f, seconds, velocity, seed);
        case Instrument::Horns:
        case Instrument::Trumpets: return brassNote(instrument, f, seconds, velocity, seed);
        case Instrument::Guitar: return guitarNote(f, seconds, velocity, seed);
        case Instrument::Bass: return bassNote(f, seconds, velocity, seed);
        case Instrument::Piano: return pianoNote(f, seconds, velocity, seed);
        case Instrument::Bell: return bellNote(f, seconds, velocity);
        case Instrument::Pad: return padNote(f, seconds, velocity, seed);
        case Instrument::PulseBass: return pulseBassNote(f, seconds, velocity);
        case Instrument::Timpani:
        case Instrument::BassDrum:
        case Instrument::Tom:
        case Instrument::Anvil: return orchestralHit(instrument, f, velocity, seed);
        // The four pieces of the kit land here, as would an enumerator without a case above; the
        // frequency is dropped, but the length stays because the cymbal swell needs it.
        default: return drumHit(instrument, seconds, velocity, seed);
    }
}
