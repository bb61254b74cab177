#include "Tools/Content/Midi.h"

#include "Tools/Content/Error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

namespace Content {
namespace {

constexpr unsigned ProgramChange = 0xC0, ChannelPressure = 0xD0, SystemEvent = 0xF0;
constexpr unsigned MetaEvent = 0xFF, SetTempo = 0x51;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    Reader Take(std::size_t count) {
        if (count > bytes.size()) throw Error("the MIDI file is cut short");
        const Reader taken(bytes.substr(0, count));
        bytes.remove_prefix(count);
        return taken;
    }

    /// The contents of the header or of a track.
    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

    unsigned Number(std::size_t byteCount) {
        unsigned number = 0;
        for (const unsigned char byte : Take(byteCount).bytes) number = number << 8 | byte;
        return number;
    }

    unsigned VariableNumber() {
        unsigned number = 0, byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return number;
    }

private:
    std::string_view bytes;
};

struct Track {
    unsigned ticks = 0;
    std::set<unsigned> tempos; ///< In microseconds per quarter note.
};

/// abc2midi writes the status byte of every event, so there is no running status to follow.
Track ReadTrack(Reader events) {
    Track track;
    while (!events.AtEnd()) {
        track.ticks += events.VariableNumber();
        const unsigned status = events.Number(1);
        const unsigned kind = status & 0xF0;
        if (kind == SystemEvent) {
            const bool isTempo = status == MetaEvent && events.Number(1) == SetTempo;
            Reader data = events.Take(events.VariableNumber());
            if (isTempo) track.tempos.insert(data.Number(3));
        } else {
            events.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
        }
    }
    return track;
}

} // namespace

double LoopSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.Chunk();
    header.Take(4);
    const double ticksPerQuarter = header.Number(2);

    std::set<unsigned> tempos;
    unsigned ticks = 0;
    while (!file.AtEnd()) {
        Track track = ReadTrack(file.Chunk());
        tempos.merge(track.tempos);
        ticks = std::max(ticks, track.ticks);
    }
    if (tempos.size() != 1) throw Error("a loop needs exactly one tempo");

    // A track runs a few ticks past its last bar line, so it is rounded to a sixteenth note.
    const double quarters = std::round(ticks / ticksPerQuarter * 4) / 4;
    return quarters * *tempos.begin() / 1e6;
}

} // namespace Content
