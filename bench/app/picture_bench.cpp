// What it costs to decode each map picture, and so what keeping the decoded pixels saves.
#include "assets/pictures.h"
#include "catalogue/city_places.h"
#include "pictures/jpeg_decoder.h"

#include <QResource>
#include <benchmark/benchmark.h>

namespace {

void decode(benchmark::State& state, const char* name) {
    // Registering the pictures and fetching the stream happen before the loop, so the figures hold
    // the decode alone.
    velmora::assets::loadPictures();
    const QByteArray data =
        QResource(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name))).uncompressedData();
    // The span only borrows the bytes of `data`, which must therefore outlive the loop.
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(data.data()),
                                               static_cast<std::size_t>(data.size()));
    std::size_t pixels = 0;
    for (auto _ : state) {
        auto decoded = velmora::app::decodeJpeg(bytes, QLatin1String(name));
        // Each side is widened before multiplying, so the product is not computed in int.
        pixels = std::size_t(decoded.image.width()) * std::size_t(decoded.image.height());
        // Without this the compiler could drop a decode whose pixels nobody reads.
        benchmark::DoNotOptimize(decoded);
    }
    // Four bytes a pixel: 1024 x 1024 pixels count as 4 MiB.
    state.counters["MiB kept"] = double(pixels * 4) / (1024.0 * 1024.0);
}

} // namespace

// The second argument names the case, here decode/IC; the string picks the resource,
// :/pictures/IC.jpg.
BENCHMARK_CAPTURE(decode, IC, "IC")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, bravil, "bravil")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, anvil, "anvil")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, skin, "skin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, chorrol, "chorrol")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, chey, "chey")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, ley, "ley")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, bruma, "bruma")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, icmap, "icmap")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
