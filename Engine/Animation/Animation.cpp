/*
 * Reads every clip of a JSON file with one shared list of channels, then turns the clip names in
 * the file into pointers.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/ClipReader.h"

namespace Engine {

Asset<Animation> Animation::Load(const AssetEntry& entry) {
    auto animation = std::make_shared<Animation>();
    const JsonNode file = entry.ReadJson();
    for (const JsonNode& member : file.Members())
        if (member.Key() != "default" && member.Key() != "ease" && member.Key() != "fade")
            animation->clips.push_back(ClipReader::Read(member, file, animation->channels));

    const auto clipNamedBy = [&](const std::optional<JsonNode>& name) {
        const Clip* clip = name ? animation->Find(name->String()) : nullptr;
        if (name && !clip) name->Fail("there is no such clip");
        return clip;
    };
    // This waits until all clips are read, so that a clip may name a later one. The pointers lead
    // into the vector, so it must not grow or be reordered from here on.
    for (Clip& clip : animation->clips) clip.next = clipNamedBy(file[clip.name].Find("next"));
    animation->defaultClip = clipNamedBy(file.Find("default"));
    return animation;
}

const Clip* Animation::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace Engine
