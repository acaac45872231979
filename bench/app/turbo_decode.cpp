// The reference a start is set against: a fresh process that reads a JPEG file and decodes it
// with TurboJPEG, and does nothing else. It loads no Qt, so its own start is as short as a
// program's can be. `turbo_decode --decode STARTED_NS FILE` prints the milliseconds from
// STARTED_NS (CLOCK_MONOTONIC, taken just before it was started) to the end of the decode, and to
// its main().
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <turbojpeg.h>
#include <vector>

namespace {

std::int64_t nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The stream decoded into 32-bit pixels in fresh memory; false where it cannot be.
bool decode(const std::vector<unsigned char>& stream) {
    tjhandle decoder = tjInitDecompress();
    if (decoder == nullptr) {
        return false;
    }
    const auto size = static_cast<unsigned long>(stream.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    bool decoded = false;
    if (tjDecompressHeader3(decoder, stream.data(), size, &width, &height, &subsampling,
                            &colours) == 0) {
        const std::size_t pitch = std::size_t(width) * 4;
        void* pixels = std::malloc(pitch * std::size_t(height));
        decoded = pixels != nullptr &&
                  tjDecompress2(decoder, stream.data(), size, static_cast<unsigned char*>(pixels),
                                width, int(pitch), height, TJPF_BGRX, 0) == 0;
        std::free(pixels);
    }
    tjDestroy(decoder);
    return decoded;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t mainNs = nowNs();
    if (argc != 4 || std::string(argv[1]) != "--decode") {
        std::fprintf(stderr, "usage: turbo_decode --decode STARTED_NS FILE\n");
        return 2;
    }
    const std::int64_t startedNs = std::atoll(argv[2]);
    std::ifstream file(argv[3], std::ios::binary);
    const std::vector<unsigned char> stream{std::istreambuf_iterator<char>(file),
                                            std::istreambuf_iterator<char>()};
    const bool decoded = decode(stream);
    const std::int64_t endNs = nowNs();
    std::printf("%.3f %.3f\n", double(endNs - startedNs) / 1e6, double(mainNs - startedNs) / 1e6);
    return decoded ? 0 : 1;
}
