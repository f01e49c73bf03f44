/*
 * Finds the player's pictures folder, lists the pictures the gallery can show and loads one of
 * them into a texture. XdgPicturesFolder works out the folder from environment lookups and the
 * desktop's user-dirs.dirs, and GalleryFolder keeps the folders in the world for later callers.
 * Listing and loading share no state: the listing judges files by ending, size and type without
 * opening them, and the loader tests the path again and decodes by content. Trouble with a file is
 * never thrown as a filesystem exception; the listing leaves the entry out and the loader returns
 * null with a reason.
 */
#include "engine/platform/gallery_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each char goes in as unsigned char; bytes of a
    // UTF-8 name may be negative as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsPng(const std::filesystem::path& path) {
    // "A.PNG" gives ".PNG" and matches once lowered; a file named just ".png" has an empty
    // extension and does not.
    return Lower(path.extension().string()) == ".png";
}

bool IsJpeg(const std::filesystem::path& path) {
    const std::string ext = Lower(path.extension().string());
    return ext == ".jpg" || ext == ".jpeg";
}

void AddPictures(const std::filesystem::path& folder, std::vector<GalleryEntry>& out) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that is missing or cannot be opened adds nothing and leaves what is already in the
    // list.
    if (ec) return;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        // A reference into the iterator, good only until the next increment; push_back below
        // stores a copy.
        const std::filesystem::path& path = it->path();
        if (!IsPng(path) && !IsJpeg(path)) continue;
        // symlink_status: a link is never followed out of the pictures folder.
        std::error_code entryError;
        if (!std::filesystem::is_regular_file(it->symlink_status(entryError)) || entryError)
            continue;
        const std::uintmax_t bytes = std::filesystem::file_size(path, entryError);
        if (entryError || bytes > kMaxGalleryFileBytes) continue;
        const auto modified = std::filesystem::last_write_time(path, entryError);
        // The file may vanish between these queries, so a failure at any of them drops this entry
        // alone and the listing goes on.
        if (entryError) continue;
        out.push_back({path, modified, bytes});
    }
}

// The value of `KEY="..."` in user-dirs.dirs, with $HOME put in.
std::optional<std::string> UserDir(const std::string& text, std::string_view key,
                                   const std::string& home) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The '=' must follow the key directly, so a longer name that starts with the key does not
        // match.
        if (line.rfind(key, 0) != 0 || line.size() <= key.size() || line[key.size()] != '=')
            continue;
        std::string value = line.substr(key.size() + 1);
        // The first line with the key decides: if its value is not in quotes, later lines are not
        // tried.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
        value = value.substr(1, value.size() - 2);
        // With home "/home/a", "$HOME/Pics" becomes "/home/a" plus what follows the five
        // characters of "$HOME", so "/home/a/Pics".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path XdgPicturesFolder(const EnvironmentLookup& env) {
    const std::string home = env("HOME").value_or("");
    const std::optional<std::string> configHome = env("XDG_CONFIG_HOME");
    const std::filesystem::path config = configHome && !configHome->empty()
                                             ? std::filesystem::path(*configHome)
                                             : std::filesystem::path(home) / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    if (file) {
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        const std::optional<std::string> dir = UserDir(text, "XDG_PICTURES_DIR", home);
        if (dir && std::filesystem::path(*dir).is_absolute()) return *dir;
    }
    return std::filesystem::path(home) / "Pictures";
}

void GalleryFolder::Install(World& world, PictureFolders folders) {
    world.AddSystem<GalleryFolder>(std::move(folders));
}

const PictureFolders* GalleryFolder::Of(const World& world) {
    const GalleryFolder* system = world.GetSystem<GalleryFolder>();
    // Points into the installed system, so it must not be kept longer than that system lives.
    return system ? &system->folders() : nullptr;
}

std::vector<GalleryEntry> ListGalleryPictures(const std::filesystem::path& folder,
                                              std::string_view productName) {
    std::vector<GalleryEntry> out;
    AddPictures(folder, out);
    if (!productName.empty()) AddPictures(folder / std::string(productName), out);
    // Pictures of the same moment keep one order, whatever order the folder lists them in.
    std::sort(out.begin(), out.end(), [](const GalleryEntry& a, const GalleryEntry& b) {
        // The later time sorts first; equal times fall back to the path in ascending order.
        return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
    });
    return out;
}

std::shared_ptr<Texture2D> LoadGalleryPicture(const std::filesystem::path& path,
                                              std::string& reason) {
    // Every refusal goes through here, so the caller's reason and the log line cannot differ.
    auto refuse = [&](std::string why) -> std::shared_ptr<Texture2D> {
        reason = std::move(why);
        log::Warning("The picture \"" + path.string() + "\" is not loaded: " + reason);
        return nullptr;
    };
    std::error_code ec;
    // Tested anew because the path may have changed since it was listed, or never have been
    // listed.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) || ec)
        return refuse("not a regular file");
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (ec) return refuse("its size cannot be read");
    // The text repeats kMaxGalleryFileBytes (32 << 20 = 33,554,432 bytes), so change both
    // together.
    if (bytes > kMaxGalleryFileBytes) return refuse("larger than 32 MiB");
    std::ifstream file(path, std::ios::binary);
    // The cap was checked first, which bounds this allocation. If the file has shrunk since its
    // size was taken, the read comes up short and is refused.
    std::vector<uint8_t> data(static_cast<size_t>(bytes));
    if (!file ||
        !file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        return refuse("it cannot be read");
    std::shared_ptr<Texture2D> picture;
    // FF D8 opens every JPEG. The content picks the decoder, not the ending, so a PNG saved as
    // ".jpg" still goes to DecodePng.
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
        picture = Texture2D::DecodeJpeg(data);
    } else {
        picture = Texture2D::DecodePng(data);
    }
    if (!picture) return refuse("not a whole PNG or JPEG picture within 4096 x 4096");
    picture->name = path.filename().string();
    return picture;
}

}  // namespace engine
