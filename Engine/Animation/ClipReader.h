#pragma once

#include "Engine/Animation/Channel.h"
#include "Engine/Animation/Clip.h"

namespace Engine {

/// Builds a clip from JSON.
class ClipReader {
public:
    /// `file` holds the settings that the clip does not. The channels that it is the first to use join `channels`.
    static Clip Read(const JsonNode& node, const JsonNode& file, std::vector<Channel>& channels);

private:
    struct Key {
        float time;
        Ease ease;
        JsonNode value;
    };

    explicit ClipReader(std::vector<Channel>& channels) : channels(channels) {}

    void ReadMember(const JsonNode& member);
    void ReadTrack(const std::string& path, const JsonNode& track);
    void ReadCurve(const Channel& channel, Curve::Mode mode, bool isWhole);
    void ReadSteps(const Channel& channel);
    std::vector<Key> ReadKeys(const JsonNode& track);
    std::size_t IndexOf(const Channel& channel);

    std::vector<Channel>& channels;
    Clip clip;
    Ease ease = Ease::Linear;
};

} // namespace Engine
