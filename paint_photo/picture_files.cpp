/*
 * Stores encoded picture bytes in two stages. SavePicture writes a ".part" file in the staging
 * folder, then offers it to numbered names in the target folder until MoveNew accepts one. MoveNew
 * has three outcomes that steer that loop: true means moved, false with a clear error code means
 * the name is taken, and false with an error set ends the save.
 */
#include "paint_photo/picture_files.h"

#include <fstream>

#include "paint_photo/paint_photo_rules.h"

namespace paint_photo {
namespace {

// More pictures of one second than anyone takes; past it the save fails rather than spins.
constexpr int kMaxNumberedNames = 1000;

SavedPicture Failed(std::string reason) {
    return {false, {}, std::move(reason)};
}

bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
    // stream state read next.
    file.close();
    return static_cast<bool>(file);
}

// Moves without ever replacing a file at `to`.
bool MoveNew(const std::filesystem::path& from, const std::filesystem::path& to,
             std::error_code& ec) {
    // On POSIX a rename replaces an existing target, so the check has to come first. It also
    // clears ec when it succeeds, which is how the caller tells a taken name from an error.
    if (std::filesystem::exists(to, ec)) return false;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    if (ec != std::errc::cross_device_link) return false;
    ec.clear();
    if (!std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec))
        return false;
    std::filesystem::remove(from, ec);
    // The copy has arrived, so a staged file that could not be removed does not turn the save into
    // a failure.
    ec.clear();
    return true;
}

}  // namespace

SavedPicture SavePicture(std::span<const uint8_t> png, const std::filesystem::path& stagingFolder,
                         const std::filesystem::path& folder, const std::string& fileName) {
    if (png.empty()) return Failed("the picture could not be encoded");
    // A name with a folder part differs from its own last component: "a/b.png" gives "b.png" and
    // is refused.
    if (fileName.empty() || std::filesystem::path(fileName).filename() != fileName)
        return Failed("\"" + fileName + "\" is no file name");
    std::error_code ec;
    std::filesystem::create_directories(stagingFolder, ec);
    const std::filesystem::path staged = stagingFolder / (fileName + ".part");
    if (ec || !Write(staged, png))
        return Failed("cannot write " + staged.string() + (ec ? ": " + ec.message() : ""));
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::filesystem::remove(staged, ec);
        return Failed("cannot make the folder " + folder.string() + ": " + ec.message());
    }
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const std::filesystem::path target = folder / rules::NumberedFileName(fileName, n);
        if (MoveNew(staged, target, ec)) return {true, target, {}};
        if (ec) {
            // The removal below overwrites ec, so the reason is taken out first.
            const std::string why = ec.message();
            std::filesystem::remove(staged, ec);
            return Failed("cannot move the picture to " + target.string() + ": " + why);
        }
    }
    std::filesystem::remove(staged, ec);
    return Failed("every name for " + fileName + " in " + folder.string() + " is taken");
}

}  // namespace paint_photo
