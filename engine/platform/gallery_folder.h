#pragma once
// Where the game's pictures go and where its gallery looks: the player's pictures folder (the
// XDG pictures folder on a desktop, the phone's pictures folder on Android), and the data folder
// a picture is written to before it is moved there. The program installs them per world; a
// world without them saves no picture and lists none.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/platform/settings.h"

namespace engine {

class Texture2D;
class World;

struct PictureFolders {
    std::filesystem::path pictures;
    std::filesystem::path staging;
};

// XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), with $HOME
// put in; ~/Pictures when the file has no such line or a line that is not an absolute path.
std::filesystem::path XdgPicturesFolder(const EnvironmentLookup& env = ProcessEnvironment);

class GalleryFolder final : public WorldSystem {
public:
    explicit GalleryFolder(PictureFolders folders) : folders_(std::move(folders)) {}
    const PictureFolders& folders() const { return folders_; }

    static void Install(World& world, PictureFolders folders);
    // Null when the program installed none.
    static const PictureFolders* Of(const World& world);

private:
    PictureFolders folders_;
};

// A picture the gallery can show.
struct GalleryEntry {
    std::filesystem::path path;
    std::filesystem::file_time_type modified;
    std::uintmax_t bytes = 0;
};

// Files larger than this are not offered, and not read.
inline constexpr std::uintmax_t kMaxGalleryFileBytes = std::uintmax_t{32} << 20;

// The PNG and JPEG files (by their ending, in any case) directly in `folder` and in its
// sub-folder `productName`, newest first. Only regular files within the size cap; links,
// folders and unreadable entries are left out. A missing folder lists nothing.
std::vector<GalleryEntry> ListGalleryPictures(const std::filesystem::path& folder,
                                              std::string_view productName);

// The picture in the file, or null with the reason said in `reason` (and logged): not a regular
// file, larger than the cap, unreadable, neither PNG nor JPEG, or larger than the texture cap.
std::shared_ptr<Texture2D> LoadGalleryPicture(const std::filesystem::path& path,
                                              std::string& reason);

}  // namespace engine
