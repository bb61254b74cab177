/*
 * Runs the whole content build in two rounds of jobs. The first round converts sounds and drawings
 * and checks the JSON files; the second paints the atlases, whose layout needs the sprites that
 * the first round found. Jobs put their finished bytes into the shared catalog, and nothing is
 * written to the output until both rounds are over. Names are claimed outside the jobs, so
 * `owners` needs no lock.
 */
#include "Tools/Content/Build.h"

#include "Tools/Content/Atlas.h"
#include "Tools/Content/Cache.h"
#include "Tools/Content/Catalog.h"
#include "Tools/Content/Drawing.h"
#include "Tools/Content/Error.h"
#include "Tools/Content/Jobs.h"
#include "Tools/Content/Sound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <set>

namespace Content {
namespace {

struct JsonFolder {
    const char* name;
    const char* kind;
};

/// Settings of whole atlases, by name.
constexpr auto AtlasSettingsFile = "Art/Atlases.json";

// Tables and Settings share the kind "Data", so a file name may be used in only one of the two.
constexpr std::array<JsonFolder, 5> JsonFolders{{{"Scenes", "Scene"},
                                                 {"Templates", "Template"},
                                                 {"Tables", "Data"},
                                                 {"Settings", "Data"},
                                                 {"Animations", "Animation"}}};

// Throws if the text is not valid JSON or an object repeats a field.
void CheckJson(const std::string& text) {
    // Left to itself, the parser keeps the last of two fields of one name.
    using Event = nlohmann::json::parse_event_t;
    // One set of field names for each object that is still open, innermost last. So {"a": {"a":
    // 1}} passes, while {"a": 1, "a": 2} does not.
    std::vector<std::set<std::string>> openObjects;
    std::ignore = nlohmann::json::parse(text, [&](int, Event event, const nlohmann::json& value) {
        if (event == Event::object_start) openObjects.emplace_back();
        if (event == Event::object_end) openObjects.pop_back();
        if (event == Event::key && !openObjects.back().insert(value.get<std::string>()).second)
            throw Error("an object has the field {} twice", value.dump());
        return true;
    });
}

class Builder {
public:
    explicit Builder(const BuildSettings& settings)
        : settings(settings),
          assets(std::filesystem::canonical(settings.assets)),
          cache(settings.cache, settings.toolVersion) {}

    std::vector<std::string> Run() {
        QueueSounds("Music", SoundRole::Music);
        QueueSounds("Effects", SoundRole::Effect);
        QueueDrawings();
        for (const JsonFolder& folder : JsonFolders) QueueJson(folder);
        jobs.Run();

        // The jobs of the second round hold references to these atlases, so the vector must stay
        // as it is until jobs.Run returns.
        const std::vector<Atlas> atlases = LayOutAtlases();
        for (const Atlas& atlas : atlases) QueueAtlas(atlas);
        jobs.Run();

        catalog.Add("Font", settings.font.stem(), "Fonts" / settings.font.filename(), ReadFile(settings.font));
        catalog.Publish(settings.output);
        // This deletes whatever the present run did not ask for, so it must follow the last use of
        // the cache. An exception on the way here skips it, and the steps already made remain for
        // the next build.
        cache.DropUnused();
        return cache.Made();
    }

private:
    // Assets of one kind must have different keys even if their folders differ. A sound called
    // Click in both Music and Effects is refused here; otherwise both would be published as
    // Sound/Click.wav.
    void Claim(const std::string& kind, const std::string& key, const Path& source) {
        const auto [owner, isFirst] = owners.try_emplace(kind + " " + key, source);
        if (!isFirst) throw Error("{}: the {} is also in {}", source.string(), owner->first, owner->second.string());
    }

    void QueueJson(JsonFolder folder) {
        for (const Path& file : FilesUnder(assets / folder.name)) {
            if (file.extension() != ".json") continue;
            Claim(folder.kind, file.stem(), file);
            jobs.Add(file, [this, folder, file] {
                const Path relative = file.lexically_relative(assets);
                const std::string text = ReadFile(file);
                // The check writes no files: the empty results folder itself records that this
                // text has passed. If CheckJson throws, no such folder appears and the next build
                // checks the text again.
                cache.Results(relative, Digest().Add(text), [&](const Path&) { CheckJson(text); });
                catalog.Add(folder.kind, file.stem(), relative, text);
            });
        }
    }

    void QueueSounds(const Path& folder, SoundRole role) {
        for (const Path& file : FilesUnder(assets / "Sound" / folder)) {
            if (!IsSound(file)) continue;
            Claim("Sound", file.stem(), file);
            jobs.Add(file, [this, role, file] {
                const Path wav = BuildSound(file, role, settings.soundFont, cache);
                // The published path drops the Music or Effects folder, which works because Claim
                // has made the names unique across both.
                catalog.Add("Sound", file.stem(), "Sound" / file.filename().replace_extension(".wav"), ReadFile(wav));
            });
        }
    }

    void QueueDrawings() {
        for (const Path& file : FilesUnder(assets / "Art")) {
            if (IsShared(file))
                sharedArt.push_back(file);
            else if (file.extension() == ".svg")
                jobs.Add(file,
                         [this, file, &sprites = drawings[file]] { sprites = BuildDrawing(file, sharedArt, cache); });
        }
    }

    std::vector<Atlas> LayOutAtlases() {
        std::map<std::string, std::vector<Sprite>> members;
        for (const auto& [file, sprites] : drawings) {
            for (const Sprite& sprite : sprites) {
                Claim("sprite", sprite.atlas + "/" + sprite.name, file);
                members[sprite.atlas].push_back(sprite);
            }
        }
        const std::map<std::string, bool> pagePerDrawing = ReadAtlasSettings();
        // A setting for an atlas that has no sprites, such as a misspelt name, stops the build
        // instead of being ignored.
        for (const std::string& name : std::views::keys(pagePerDrawing))
            if (!members.contains(name)) throw Error("{}: there is no atlas {}", AtlasSettingsFile, name);
        std::vector<Atlas> atlases;
        // An atlas without a setting gets shared pages. The test with `contains` is needed because
        // `at` throws for a missing name.
        for (auto& [name, sprites] : members)
            atlases.emplace_back(name, std::move(sprites), pagePerDrawing.contains(name) && pagePerDrawing.at(name));
        return atlases;
    }

    /// Whether each atlas that the file names has a page per drawing.
    std::map<std::string, bool> ReadAtlasSettings() const {
        const Path file = assets / AtlasSettingsFile;
        std::map<std::string, bool> pagePerDrawing;
        // The settings file is optional.
        if (!std::filesystem::exists(file)) return pagePerDrawing;
        Within(AtlasSettingsFile, [&] {
            const std::string text = ReadFile(file);
            // Duplicates must be looked for in the text, because the parsed value no longer shows
            // them.
            CheckJson(text);
            const nlohmann::json json = nlohmann::json::parse(text);
            for (const auto& [atlas, fields] : json.items()) {
                for (const auto& [field, value] : fields.items()) {
                    if (field != "pagePerDrawing") throw Error("{} has no setting {}", atlas, field);
                    pagePerDrawing[atlas] = value.get<bool>();
                }
            }
        });
        return pagePerDrawing;
    }

    // The description and the pages may reach the catalog in any order, since both Add and Attach
    // create the asset's entry if it is not there yet. For an atlas UI they supply Art/UI.json,
    // Art/UI-0.png and Art/UI-0.half.png.
    void QueueAtlas(const Atlas& atlas) {
        jobs.Add(atlas.Name(), [this, &atlas] {
            catalog.Add("Atlas", atlas.Name(), "Art/" + atlas.Name() + ".json", atlas.Description());
        });
        for (std::size_t page = 0; page < atlas.PageCount(); ++page) {
            jobs.Add(atlas.Name(), [this, &atlas, page] {
                for (const Path& picture : atlas.BuildPage(page, cache))
                    catalog.Attach("Atlas", atlas.Name(), "Art" / picture.filename(), ReadFile(picture));
            });
        }
    }

    const BuildSettings& settings;
    Path assets;
    Cache cache;
    Catalog catalog;
    Jobs jobs;
    // The first source to claim each name, under a key such as "Sound Click", so that the error
    // can name both files.
    std::map<std::string, Path> owners;
    std::vector<Path> sharedArt;
    std::map<Path, std::vector<Sprite>> drawings;
};

} // namespace

std::vector<std::string> Build(const BuildSettings& settings) {
    return Builder(settings).Run();
}

} // namespace Content
