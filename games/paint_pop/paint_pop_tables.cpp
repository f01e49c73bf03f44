#include "games/paint_pop/paint_pop_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"

namespace paint_pop {
namespace {

using nlohmann::json;

std::string Indexed(std::string_view list, size_t i, std::string_view field = {}) {
    std::string path = std::string(list) + "[" + std::to_string(i) + "]";
    if (!field.empty()) path += "." + std::string(field);
    return path;
}

std::string Joined(std::string_view parent, std::string_view field) {
    return std::string(parent) + "." + std::string(field);
}

bool ParseColor(std::string_view text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        unsigned value = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2) return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Reads the fields of one file, logging each problem with the file and the field's path.
class FieldReader {
public:
    explicit FieldReader(std::string_view fileName) : file_(fileName) {}

    bool Parse(std::string_view text, json& out) const {
        out = json::parse(text, nullptr, false);
        if (out.is_discarded() || !out.is_object()) {
            engine::log::Error(file_ + ": not a JSON object; using the built-in table");
            return false;
        }
        return true;
    }

    void Problem(const std::string& field, std::string_view what) const {
        engine::log::Error(file_ + ": field \"" + field + "\" " + std::string(what));
    }

    // A finite number in [minimum, maximum] if present, else the fallback.
    float Number(const json& parent, const std::string& key, const std::string& path,
                 float fallback, float minimum, float maximum) const {
        if (!parent.contains(key)) return fallback;
        const json& value = parent[key];
        if (!value.is_number() || !std::isfinite(value.get<double>()) ||
            value.get<double>() < minimum || value.get<double>() > maximum) {
            Problem(path, "must be a number from " + Short(minimum) + " to " + Short(maximum) +
                              "; using " + Short(fallback));
            return fallback;
        }
        return value.get<float>();
    }

    int Int(const json& parent, const std::string& key, const std::string& path, int fallback,
            int minimum, int maximum) const {
        if (!parent.contains(key)) return fallback;
        const json& value = parent[key];
        if (!value.is_number_integer() || value.get<long long>() < minimum ||
            value.get<long long>() > maximum) {
            Problem(path, "must be a whole number from " + std::to_string(minimum) + " to " +
                              std::to_string(maximum) + "; using " + std::to_string(fallback));
            return fallback;
        }
        return value.get<int>();
    }

    // Numbers of a list, all finite, `count` of them; nothing (logged) otherwise.
    std::optional<std::vector<float>> Numbers(const json& value, const std::string& path,
                                              size_t count) const {
        if (!value.is_array() || value.size() != count) {
            Problem(path, "must be a list of " + std::to_string(count) + " numbers");
            return std::nullopt;
        }
        std::vector<float> numbers;
        for (const json& n : value) {
            if (!n.is_number() || !std::isfinite(n.get<double>())) {
                Problem(path, "must hold numbers only");
                return std::nullopt;
            }
            numbers.push_back(n.get<float>());
        }
        return numbers;
    }

    std::optional<glm::vec4> Color(const json& value, const std::string& path) const {
        glm::vec4 color;
        if (!value.is_string() || !ParseColor(value.get<std::string>(), color)) {
            Problem(path, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return std::nullopt;
        }
        return color;
    }

    // The list under key, or null (logged) when it is missing, of another type or empty.
    const json* List(const json& parent, const std::string& key, const std::string& path,
                     bool mayBeEmpty = false) const {
        if (!parent.contains(key)) {
            Problem(path, "is missing; using the built-in one");
            return nullptr;
        }
        const json& value = parent[key];
        if (!value.is_array() || (!mayBeEmpty && value.empty())) {
            Problem(path, "must be a list that is not empty; using the built-in one");
            return nullptr;
        }
        return &value;
    }

private:
    static std::string Short(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    std::string file_;
};

std::optional<std::vector<RingTable>> ReadRings(const FieldReader& reader, const json& root) {
    const json* rings = reader.List(root, "rings", "rings");
    if (!rings) return std::nullopt;
    if (rings->size() < 2) {
        reader.Problem("rings", "must list at least two rings; using the built-in ones");
        return std::nullopt;
    }
    std::vector<RingTable> table;
    for (size_t i = 0; i < rings->size(); ++i) {
        const json& ring = (*rings)[i];
        const std::string path = Indexed("rings", i);
        if (!ring.is_object() || !ring.contains("positions") || !ring.contains("radius")) {
            reader.Problem(path, "must give positions and radius; using the built-in rings");
            return std::nullopt;
        }
        const json& positions = ring["positions"];
        if (!positions.is_number_integer() || positions.get<long long>() < kMinRingPositions ||
            positions.get<long long>() > 360) {
            reader.Problem(Joined(path, "positions"),
                           "must be a whole number from " + std::to_string(kMinRingPositions) +
                               " to 360, so four blocks always fit; using the built-in rings");
            return std::nullopt;
        }
        const float radius = reader.Number(ring, "radius", Joined(path, "radius"), -1, 0.1f, 50);
        if (radius < 0) return std::nullopt;
        if (!table.empty() && radius <= table.back().radius) {
            reader.Problem(Joined(path, "radius"),
                           "must be larger than the ring before it; using the built-in rings");
            return std::nullopt;
        }
        table.push_back({positions.get<int>(), radius});
    }
    return table;
}

std::optional<std::vector<glm::vec3>> ReadDirections(const FieldReader& reader, const json& root,
                                                     const std::string& key, bool mayBeEmpty) {
    const json* list = reader.List(root, key, key, mayBeEmpty);
    if (!list) return std::nullopt;
    std::vector<glm::vec3> directions;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto v = reader.Numbers((*list)[i], Indexed(key, i), 3);
        if (!v) return std::nullopt;
        const glm::vec3 direction((*v)[0], (*v)[1], (*v)[2]);
        if (direction == glm::vec3(0.0f)) {
            reader.Problem(Indexed(key, i), "has no direction; using the built-in list");
            return std::nullopt;
        }
        directions.push_back(direction);
    }
    return directions;
}

// A band must hold two whole numbers it can draw, or the second ring of a station could not get
// a preset of its own.
void ReadBand(const FieldReader& reader, const json& bands, const char* name, PresetBand& band) {
    if (!bands.contains(name)) return;
    const std::string path = Joined("bands", name);
    const auto v = reader.Numbers(bands[name], path, 2);
    if (!v) return;
    const float x = (*v)[0], y = (*v)[1];
    if (x < 0 || y < 0) {
        reader.Problem(path, "must not be negative; using the built-in band");
        return;
    }
    if (!(y > std::floor(x) + 1)) {
        reader.Problem(path,
                       "must reach beyond the whole number after its start (y > floor(x) + "
                       "1); using the built-in band");
        return;
    }
    band = {x, y};
}

std::vector<RotationProgram> ReadPresets(const FieldReader& reader, const json& root) {
    const json* list = reader.List(root, "presets", "presets");
    if (!list) return LevelTable::BuiltInPresets();
    std::vector<RotationProgram> presets;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& program = (*list)[i];
        if (!program.is_array() || program.empty()) {
            reader.Problem(Indexed("presets", i),
                           "must be a list of steps [time, speed]; left out");
            continue;
        }
        RotationProgram steps;
        for (size_t s = 0; s < program.size(); ++s) {
            const auto v = reader.Numbers(program[s], Indexed(Indexed("presets", i), s), 2);
            if (!v) break;
            steps.push_back({(*v)[0], (*v)[1]});
        }
        if (steps.size() != program.size()) {
            reader.Problem(Indexed("presets", i), "has a broken step; left out");
            continue;
        }
        presets.push_back(std::move(steps));
    }
    if (presets.empty()) {
        reader.Problem("presets", "holds no usable program; using the built-in ones");
        return LevelTable::BuiltInPresets();
    }
    return presets;
}

}  // namespace

std::vector<RotationProgram> LevelTable::BuiltInPresets() {
    // Twenty programs that turn one way, ease off and turn back, a little faster each.
    std::vector<RotationProgram> presets;
    for (int i = 0; i < 20; ++i) {
        const float speed = 45.0f + 3.0f * static_cast<float>(i);
        presets.push_back({{2.5f, speed}, {1.5f, speed * 0.4f}, {2.0f, -speed}});
    }
    return presets;
}

size_t SkinTable::LongestPalette() const {
    size_t longest = 0;
    for (const Skin& skin : skins) longest = std::max(longest, skin.palette.size());
    return longest;
}

LevelTable ParseLevelTable(std::string_view text, std::string_view fileName) {
    const FieldReader reader(fileName);
    LevelTable table;
    json root;
    if (!reader.Parse(text, root)) return table;

    table.distanceBetweenDisks = reader.Number(root, "distanceBetweenDisks", "distanceBetweenDisks",
                                               table.distanceBetweenDisks, 0.5f, 100);
    table.timeMoveToDisk =
        reader.Number(root, "timeMoveToDisk", "timeMoveToDisk", table.timeMoveToDisk, 0, 60);
    table.timeShootDelta =
        reader.Number(root, "timeShootDelta", "timeShootDelta", table.timeShootDelta, 0.02f, 5);
    table.maxNearValue =
        reader.Int(root, "maxNearValue", "maxNearValue", table.maxNearValue, 1, 1000);
    if (root.contains("disk") && root["disk"].is_object()) {
        const json& disk = root["disk"];
        table.segments = reader.Int(disk, "segments", "disk.segments", table.segments, 4, 360);
        table.rotationSpeed =
            reader.Number(disk, "rotationSpeed", "disk.rotationSpeed", table.rotationSpeed, 0, 1);
        table.appearDuration = reader.Number(disk, "appearDuration", "disk.appearDuration",
                                             table.appearDuration, 0, 5);
        table.appearDelayStep = reader.Number(disk, "appearDelayStep", "disk.appearDelayStep",
                                              table.appearDelayStep, 0, 1);
    } else if (root.contains("disk")) {
        reader.Problem("disk", "is not an object; using the built-in disk");
    }
    if (auto rings = ReadRings(reader, root)) table.rings = std::move(*rings);
    table.raycastDelay =
        reader.Number(root, "raycastDelay", "raycastDelay", table.raycastDelay, 0, 5);
    if (auto lose = ReadDirections(reader, root, "raycastVectorsLose", false)) {
        table.raycastVectorsLose = std::move(*lose);
    }
    if (auto near = ReadDirections(reader, root, "raycastVectorsNear", true)) {
        table.raycastVectorsNear = std::move(*near);
    }
    if (root.contains("bands") && root["bands"].is_object()) {
        ReadBand(reader, root["bands"], "easy", table.bands.easy);
        ReadBand(reader, root["bands"], "medium", table.bands.medium);
        ReadBand(reader, root["bands"], "hard", table.bands.hard);
    } else if (root.contains("bands")) {
        reader.Problem("bands", "is not an object; using the built-in bands");
    }
    table.presets = ReadPresets(reader, root);
    return table;
}

SkinTable ParseSkinTable(std::string_view text, std::string_view fileName) {
    const FieldReader reader(fileName);
    SkinTable table;
    json root;
    if (!reader.Parse(text, root)) return table;

    if (const json* skins = reader.List(root, "skins", "skins")) {
        std::vector<Skin> read;
        for (size_t i = 0; i < skins->size(); ++i) {
            const json& s = (*skins)[i];
            const std::string path = Indexed("skins", i);
            if (!s.is_object()) {
                reader.Problem(path, "is not an object; left out");
                continue;
            }
            Skin skin;
            skin.name = s.value("name", "Skin " + std::to_string(i));
            if (!s.contains("slime")) {
                reader.Problem(Joined(path, "slime"), "is missing; left out");
                continue;
            }
            const auto slime = reader.Color(s["slime"], Joined(path, "slime"));
            if (!slime) continue;
            skin.slime = *slime;
            const json* palette = reader.List(s, "palette", Joined(path, "palette"));
            if (!palette) continue;
            if (palette->size() > kMaxPaletteColors) {
                reader.Problem(
                    Joined(path, "palette"),
                    "has more than " + std::to_string(kMaxPaletteColors) + " colours; left out");
                continue;
            }
            for (size_t c = 0; c < palette->size(); ++c) {
                const auto color = reader.Color((*palette)[c], Indexed(Joined(path, "palette"), c));
                if (!color) break;
                skin.palette.push_back(*color);
            }
            if (skin.palette.size() != palette->size()) continue;
            read.push_back(std::move(skin));
        }
        if (!read.empty()) table.skins = std::move(read);
    }
    if (const json* environment = reader.List(root, "environment", "environment")) {
        std::vector<glm::vec4> colors;
        for (size_t i = 0; i < environment->size(); ++i) {
            if (auto color = reader.Color((*environment)[i], Indexed("environment", i))) {
                colors.push_back(*color);
            }
        }
        if (!colors.empty()) table.environment = std::move(colors);
    }
    return table;
}

}  // namespace paint_pop
