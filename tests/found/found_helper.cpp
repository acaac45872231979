// Marks places in the record of the user that its environment names, as a window would, and
// says so on its standard output after each write:
//   found_helper wait N        marks place N, prints "marked", then waits for its input to end
//   found_helper marks N COUNT prints "loaded" once it has read the record, then marks places
//                              N .. N+COUNT-1 one by one, printing "marked N" for each kept, or
//                              "unkept N" (with ": told" the first time) for each the store could
//                              not keep, then "found M" for the places it holds
#include "found/store.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

velmora::found::PlaceKey place(long n) {
    return {.table = "caves",
            .name = "Test Cave " + std::to_string(n),
            .x = static_cast<std::int32_t>(n),
            .y = static_cast<std::int32_t>(n)};
}

int usage() {
    std::fputs("usage: found_helper wait N | marks N COUNT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string_view command = argv[1];
    const long first = std::strtol(argv[2], nullptr, 10);
    velmora::found::FoundStore store(velmora::found::recordFolderOfThisUser());
    store.load();
    if (command == "wait") {
        if (!store.mark(place(first)).kept) {
            return 1;
        }
        std::puts("marked");
        std::fflush(stdout);
        char ignored = 0;
        while (::read(STDIN_FILENO, &ignored, 1) > 0) {
        }
        return 0;
    }
    if (command == "marks" && argc == 4) {
        const long count = std::strtol(argv[3], nullptr, 10);
        std::puts("loaded");
        std::fflush(stdout);
        for (long n = first; n < first + count; ++n) {
            const velmora::found::StoreNews news = store.mark(place(n));
            if (news.kept) {
                std::printf("marked %ld\n", n);
            } else {
                std::printf("unkept %ld%s\n", n, news.cannotKeep ? ": told" : "");
            }
            std::fflush(stdout);
        }
        std::printf("found %zu\n", store.places().size());
        return 0;
    }
    return usage();
}
