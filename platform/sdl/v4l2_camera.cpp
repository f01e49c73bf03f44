/*
 * Captures RGB frames from a Video4Linux device through libv4l2. Open chooses a device, settles
 * the format and maps and queues the buffers; Play then starts the stream and a worker thread
 * running Capture. The worker copies each full frame into latest_, and LatestFrame copies it out
 * again, both under frameMutex_. The descriptor, frame size and buffer list have no lock: they
 * change only while no worker runs, which is why Close calls Stop before releasing anything.
 */
#include "platform/sdl/v4l2_camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr unsigned kBufferCount = 4;
// The worker looks at its stop flag at least this often (milliseconds).
constexpr int kPollMilliseconds = 100;

// A signal can interrupt the call before it has done its work, so EINTR means try again and not
// failure.
int Ioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = v4l2_ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

bool IsVideoNode(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // Wants at least one digit and nothing else after the prefix: video0 and video12 pass, while
    // video and video4linux do not.
    return name.rfind("video", 0) == 0 && name.size() > 5 &&
           std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

V4l2Camera::V4l2Camera(std::filesystem::path deviceFolder) : folder_(std::move(deviceFolder)) {}

V4l2Camera::~V4l2Camera() {
    Close();
}

std::vector<V4l2Camera::Node> V4l2Camera::CaptureNodes(int* denied) const {
    std::vector<Node> nodes;
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (IsVideoNode(entry.path())) paths.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the choice of the first camera stable. The
    // order is by text: video10 comes before video2.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) {
            // Only refusals for lack of rights count; a node that fails to open for another reason
            // is passed over.
            if ((errno == EACCES || errno == EPERM) && denied) ++*denied;
            continue;
        }
        v4l2_capability cap{};
        if (Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            // One device can own several nodes. device_caps describes just this node, while
            // capabilities covers the whole device and could make a node without video look like a
            // camera.
            const uint32_t caps =
                (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING)) {
                // The name sits in an array of fixed size, so the length is bounded by the array
                // and does not rely on a terminator.
                nodes.push_back({path, std::string(reinterpret_cast<const char*>(cap.card),
                                                   strnlen(reinterpret_cast<const char*>(cap.card),
                                                           sizeof cap.card))});
            }
        }
        v4l2_close(fd);
    }
    return nodes;
}

// A machine with no camera at all also returns true, since no right is missing there. One usable
// node is enough, even if others were refused.
bool V4l2Camera::RequestPermission() {
    int denied = 0;
    const std::vector<Node> nodes = CaptureNodes(&denied);
    // Video nodes that exist but none of which may be opened: the player has no right to them.
    return !(nodes.empty() && denied > 0);
}

// Open compares against exactly this form, such as "Webcam (video0)", so the two must change
// together. The node's name tells apart two cameras of the same model.
std::vector<engine::CameraDevice> V4l2Camera::Devices() {
    std::vector<engine::CameraDevice> devices;
    for (const Node& n : CaptureNodes(nullptr))
        devices.push_back({n.card + " (" + n.path.filename().string() + ")"});
    return devices;
}

// An empty name takes the first capture node. Any camera opened earlier is closed first, even if
// the new one then fails.
bool V4l2Camera::Open(const std::string& deviceName, int width, int height, int fps,
                      std::string& error) {
    Close();
    const std::vector<Node> nodes = CaptureNodes(nullptr);
    const Node* node = nullptr;
    for (const Node& n : nodes) {
        if (deviceName.empty() || deviceName == n.card + " (" + n.path.filename().string() + ")") {
            node = &n;
            break;
        }
    }
    if (!node) {
        error = nodes.empty() ? "no camera found" : "no camera named \"" + deviceName + "\"";
        return false;
    }
    fd_ = v4l2_open(node->path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd_ < 0) {
        error = node->path.string() + ": " + std::strerror(errno);
        return false;
    }
    // The message is built before Close, whose own calls could overwrite errno.
    auto fail = [&](const char* what) {
        error = node->path.string() + ": " + what + ": " + std::strerror(errno);
        Close();
        return false;
    };
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<uint32_t>(width);
    format.fmt.pix.height = static_cast<uint32_t>(height);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (Ioctl(fd_, VIDIOC_S_FMT, &format) < 0) return fail("setting RGB frames");
    // A driver may answer success yet substitute another format, so the result is checked. errno
    // is set by hand because fail adds its text to the message.
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
        errno = EINVAL;
        return fail("no RGB frames");
    }
    // The driver may also adjust the size, so the values it returned are kept, not those asked
    // for.
    width_ = static_cast<int>(format.fmt.pix.width);
    height_ = static_cast<int>(format.fmt.pix.height);
    v4l2_streamparm parm{};
    parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The interval is the inverse of the rate: 30 frames per second is 1/30. A rate of 0 or less
    // becomes 1, which avoids a zero denominator.
    parm.parm.capture.timeperframe = {1, static_cast<uint32_t>(std::max(fps, 1))};
    Ioctl(fd_, VIDIOC_S_PARM, &parm);  // a camera with one rate keeps its own

    v4l2_requestbuffers request{};
    request.count = kBufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(fd_, VIDIOC_REQBUFS, &request) < 0 || request.count == 0)
        return fail("asking for buffers");
    // The driver may grant more or fewer buffers than requested, so the loop follows its count.
    for (unsigned i = 0; i < request.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (Ioctl(fd_, VIDIOC_QUERYBUF, &buf) < 0) return fail("reading a buffer");
        void* start =
            v4l2_mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buf.m.offset);
        if (start == MAP_FAILED) return fail("mapping a buffer");
        // Recorded before queueing, so that Close unmaps this buffer too if the next call fails.
        buffers_.push_back({start, buf.length});
        if (Ioctl(fd_, VIDIOC_QBUF, &buf) < 0) return fail("queueing a buffer");
    }
    return true;
}

void V4l2Camera::Play() {
    if (fd_ < 0 || streaming_) return;
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(fd_, VIDIOC_STREAMON, &type) < 0) {
        engine::log::Warning(std::string("The camera does not stream: ") + std::strerror(errno));
        return;
    }
    streaming_ = true;
    // Cleared before the thread starts; a flag left over from an earlier Stop would end the worker
    // at once.
    stopCapture_ = false;
    worker_ = std::thread([this] { Capture(); });
}

void V4l2Camera::Capture() {
    while (!stopCapture_) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = poll(&p, 1, kPollMilliseconds);
        // A timeout or an interrupted poll returns to the loop's head, where the stop flag is
        // read.
        if (ready <= 0) continue;
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        if (Ioctl(fd_, VIDIOC_DQBUF, &buf) < 0) {
            // The device was opened non-blocking, so this only means that no frame is ready yet.
            if (errno == EAGAIN) continue;
            engine::log::Warning(std::string("The camera stopped: ") + std::strerror(errno));
            break;
        }
        // Three bytes per pixel: 640 by 480 needs 921600. A frame with fewer bytes is dropped
        // below, which keeps the copy within the data received.
        const size_t bytes = static_cast<size_t>(width_) * height_ * 3;
        if (buf.index < buffers_.size() && buf.bytesused >= bytes) {
            std::lock_guard lock(frameMutex_);
            latest_.width = width_;
            latest_.height = height_;
            const auto* data = static_cast<const uint8_t*>(buffers_[buf.index].start);
            latest_.rgb.assign(data, data + bytes);
            ++latest_.sequence;
        }
        // Dropped frames hand their buffer back as well; otherwise the driver would run out of
        // buffers to fill.
        Ioctl(fd_, VIDIOC_QBUF, &buf);
    }
}

void V4l2Camera::Stop() {
    if (!streaming_) return;
    // The worker notices the flag after at most about one poll interval, and is joined before the
    // stream is turned off beneath it.
    stopCapture_ = true;
    if (worker_.joinable()) worker_.join();
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Ioctl(fd_, VIDIOC_STREAMOFF, &type);
    streaming_ = false;
}

void V4l2Camera::Close() {
    Stop();
    // Stop has joined the worker by now, so nothing reads these mappings any more.
    for (const Buffer& b : buffers_) v4l2_munmap(b.start, b.length);
    buffers_.clear();
    if (fd_ >= 0) v4l2_close(fd_);
    fd_ = -1;
}

// Callers pass the sequence of the last frame they hold and get a copy only when a later one
// exists. Copying under the lock keeps the worker from overwriting the picture halfway; out is
// left alone on false.
bool V4l2Camera::LatestFrame(uint64_t afterSequence, engine::CameraFrame& out) {
    std::lock_guard lock(frameMutex_);
    if (latest_.sequence <= afterSequence || latest_.rgb.empty()) return false;
    out = latest_;
    return true;
}

}  // namespace platform
