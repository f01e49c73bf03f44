#pragma once
// Saving a picture the player captured: written in the data folder first, then moved into the
// pictures folder (copied and removed when the two lie on different disks), so the pictures
// folder never holds half a file. A name already taken there gets "_2", "_3" ... instead of
// replacing the older picture.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace paint_photo {

struct SavedPicture {
    bool saved = false;
    // Where the picture now lies, when saved.
    std::filesystem::path path;
    // Why not, when not saved.
    std::string reason;
};

// `folder` is made when missing; `fileName` must be a bare name (no folder part).
SavedPicture SavePicture(std::span<const uint8_t> png, const std::filesystem::path& stagingFolder,
                         const std::filesystem::path& folder, const std::string& fileName);

}  // namespace paint_photo
