/*
 * Builds one clip from its JSON node. Read takes the defaults first, then ReadMember sorts each
 * member into a setting, the events or an object's path with its tracks. ReadTrack splits a
 * track's name into mode, property and axis, and makes a curve for each axis that blends or one
 * row of steps for anything else. ReadKeys is shared by curves, steps and events, and stretches
 * the clip to its last key. Curves and steps refer to channels by their index in the list that all
 * clips of the file share.
 */
#include "Engine/Animation/ClipReader.h"

#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace Engine {
namespace {

using Kind = Channel::Kind;

/// Takes what stands before the first dot off the text.
std::string TakeWord(std::string_view& text) {
    const std::string word(text.substr(0, text.find('.')));
    // The extra one is for the dot, and the minimum covers a text without any: "Image.color"
    // leaves "color", and "scale" leaves nothing.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// Takes "scale" or "Image.color" off the name, and leaves the axis.
Channel ReadProperty(const std::string& path, const JsonNode& track, std::string_view& name) {
    // From "Image.color.g" this takes "Image", further down "color", and leaves "g" for the
    // caller.
    const std::string word = TakeWord(name);
    if (word == "position") return {track, path, Kind::Position, {}, {}, &TypeOf<Vec3>()};
    if (word == "rotation") return {track, path, Kind::Rotation, {}, {}, &TypeOf<Vec3>()};
    if (word == "scale") return {track, path, Kind::Scale, {}, {}, &TypeOf<Vec3>()};
    if (word == "active") {
        if (path == ".") track.Fail("a clip cannot switch off the object that plays it, but an event can");
        return {track, path, Kind::Active, {}, {}, &TypeOf<bool>()};
    }

    const ComponentType* component = World::Get().FindComponentType(word);
    if (!component) track.Fail(fmt::format("there is no property or component \"{}\"", word));
    const std::string fieldName = TakeWord(name);
    if (fieldName == "enabled") return {track, path, Kind::Enabled, word, {}, &TypeOf<bool>()};

    const Field* field = component->description.FindField(fieldName);
    if (!field) track.Fail(fmt::format("{} has no such field", word));
    // Reading a key and keeping the rest value both need a new value of the type.
    if (!field->type().make) track.Fail("this field cannot be animated");
    return {track, path, Kind::Field, word, fieldName, &field->type()};
}

/// A letter for each of the numbers that the type consists of. None for a type that does not blend.
std::string_view AxesOf(const Type* type) {
    if (type == &TypeOf<float>()) return "x";
    if (type == &TypeOf<Vec2>()) return "xy";
    if (type == &TypeOf<Vec3>()) return "xyz";
    if (type == &TypeOf<Vec4>()) return "xyzw";
    return type == &TypeOf<Color>() ? "rgba" : "";
}

/// The channel's share of a value that is written as in a template. Empty when the value leaves that axis out.
std::optional<float> ReadAxis(const Channel& channel, const JsonNode& node) {
    // A rotation given as a single number concerns z alone, so x and y get no key from it.
    if (channel.kind == Kind::Rotation && node.IsNumber() && channel.axis != 2) return std::nullopt;

    const auto value = channel.type->make();
    float& number = static_cast<float*>(value.get())[*channel.axis];
    // NaN marks the number as not yet set. If it is still there after reading, the node did not
    // mention this axis.
    number = NAN;
    channel.type->read(value.get(), node, {});
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

float ReadSeconds(const JsonNode& node) {
    if (node.Number() < 0) node.Fail("a time cannot be negative");
    return ReadAs<float>(node);
}

} // namespace

Clip ClipReader::Read(const JsonNode& node, const JsonNode& file, std::vector<Channel>& channels) {
    ClipReader reader(channels);
    Clip& clip = reader.clip;
    // The name serves as the trigger until a "trigger" member replaces it.
    clip.name = clip.trigger = node.Key();
    // The clip comes second so that its own settings override the file's. Both precede the
    // members, because keys without an ease of their own take this one.
    for (const JsonNode& scope : {file, node}) {
        if (const auto ease = scope.Find("ease")) ReadValue(reader.ease, *ease);
        if (const auto fade = scope.Find("fade")) clip.fade = ReadSeconds(*fade);
    }
    for (const JsonNode& member : node.Members()) reader.ReadMember(member);
    // The clip is a reference into the reader, so without the move it would be copied.
    return std::move(clip);
}

void ClipReader::ReadMember(const JsonNode& member) {
    const std::string& key = member.Key();
    if (key == "length") {
        // Keys stretch the length too, whichever comes first. A "length" can therefore lengthen
        // the clip beyond its last key but not cut it short.
        clip.length = std::max(clip.length, ReadSeconds(member));
    } else if (key == "loop") {
        clip.loop = member.Bool();
    } else if (key == "trigger") {
        clip.trigger = member.String();
    } else if (key == "when") {
        ReadValue(clip.when, member);
    } else if (key == "events") {
        // Events use the key format for their times. A list of calls under one time becomes one
        // event for each call, all at that time.
        for (const auto& [time, unused, calls] : ReadKeys(member))
            for (const JsonNode& call : calls.IsArray() ? calls.Elements() : std::vector{calls})
                clip.events.push_back({time, call});
    } else if (key != "ease" && key != "fade" && key != "next") {
        // Any key that is not a setting is the path of an object. "next" is left out here because
        // Animation::Load links it once all clips are there.
        for (const JsonNode& track : member.Members()) ReadTrack(key, track);
    }
}

void ClipReader::ReadTrack(const std::string& path, const JsonNode& track) {
    using Mode = Curve::Mode;
    std::string_view name = track.Key();
    // "+position.y" adds to the rest value, "*scale" multiplies it, and a bare name replaces it.
    const Mode mode = name.starts_with('+') ? Mode::Offset : name.starts_with('*') ? Mode::Factor : Mode::Absolute;
    if (mode != Mode::Absolute) name.remove_prefix(1);

    Channel channel = ReadProperty(path, track, name);
    const std::string_view axes = AxesOf(channel.type);
    const bool isWhole = name.empty();
    // The length is tested as well because find would accept "xy" as part of "xyz". A type that
    // steps has no axes, so whatever is left of the name fails here.
    if (!isWhole && (name.size() > 1 || axes.find(name) == std::string_view::npos))
        track.Fail(fmt::format("there is no axis \"{}\"", name));

    if (axes.empty() && mode != Mode::Absolute) track.Fail("only numbers can be relative");
    if (axes.empty()) ReadSteps(channel);
    // "Image.color" makes up to four channels, with axes 0 to 3, while "Image.color.g" makes just
    // the one with axis 1.
    for (int axis = 0; axis < std::ssize(axes); ++axis) {
        channel.axis = axis;
        if (isWhole || name.front() == axes[axis]) ReadCurve(channel, mode, isWhole);
    }
}

void ClipReader::ReadCurve(const Channel& channel, Curve::Mode mode, bool isWhole) {
    std::vector<Curve::Key> keys;
    // For a whole property each key holds all axes and may leave this one out. For a single axis
    // the key is a plain number.
    for (const Key& key : ReadKeys(channel.source))
        if (const auto value = isWhole ? ReadAxis(channel, key.value) : ReadAs<float>(key.value))
            keys.push_back({key.time, *value, key.ease});
    // An axis that no key mentions gets no curve, so the clip leaves it alone. Curve::At relies on
    // there being at least one key.
    if (!keys.empty()) clip.curves.push_back({IndexOf(channel), mode, std::move(keys)});
}

// The channel comes here with its axis empty, which is how Pose knows that it steps.
void ClipReader::ReadSteps(const Channel& channel) {
    Steps& steps = clip.steps.emplace_back(Steps{IndexOf(channel)});
    for (const Key& key : ReadKeys(channel.source)) {
        const auto value = channel.type->make();
        channel.type->read(value.get(), key.value, {});
        steps.keys.push_back({key.time, value});
    }
}

std::vector<ClipReader::Key> ClipReader::ReadKeys(const JsonNode& track) {
    // Anything but an object is a constant, held from time 0: "active": false is the same as one
    // key at 0.
    if (!track.IsObject()) return {{0, ease, track}};

    std::vector<Key> keys;
    for (const JsonNode& member : track.Members()) {
        Key key{0, ease, member};
        std::istringstream words(member.Key());
        if (!(words >> key.time) || key.time < 0) member.Fail(R"(expected a time, such as "0.2" or "0.2 OutBack")");
        // Without a name after the time, getline fails and the default ease stays.
        if (std::string name; std::getline(words >> std::ws, name)) key.ease = Codec<Ease>::Named(name, member);
        // Equal times are refused too, since the curves search by time and divide by the gap
        // between two keys.
        if (!keys.empty() && key.time <= keys.back().time) member.Fail("the times must rise");
        clip.length = std::max(clip.length, key.time);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Clips that move the same thing get the same index, and so the same slot in a Pose, which is what
// lets one fade into the other. Indices stay valid because the list is only added to.
std::size_t ClipReader::IndexOf(const Channel& channel) {
    const auto known = std::ranges::find_if(channels, [&](const Channel& other) { return other.Is(channel); });
    if (known != channels.end()) return known - channels.begin();
    channels.push_back(channel);
    return channels.size() - 1;
}

} // namespace Engine
