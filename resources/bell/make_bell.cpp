// Writes the alarm's bell: a short two-strike bell as a 16-bit mono PCM wave file. The program
// ships this sound of its own; the build runs this once and puts the file beside the program.
//
//   make_bell <output.wav>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 1.6;
constexpr double kPi = 3.14159265358979323846;

// One strike: a struck bell's partials (hum, prime, minor third, fifth, nominal and above), each
// dying away at its own pace; the higher ones fade first.
double strike(double t, double pitch)
{
    struct Partial {
        double ratio, level, decay;
    };
    static const Partial partials[] = {
        {0.5, 0.30, 1.2}, {1.0, 0.55, 1.8},  {1.19, 0.30, 2.6}, {1.5, 0.18, 3.2},
        {2.0, 0.40, 3.8}, {2.74, 0.16, 5.5}, {3.76, 0.08, 8.0},
    };
    if (t < 0)
        return 0;
    double v = 0;
    for (const Partial &p : partials)
        v += p.level * std::exp(-p.decay * t) * std::sin(2 * kPi * pitch * p.ratio * t);
    // A few milliseconds of attack, so that the strike does not click.
    return v * std::min(1.0, t / 0.004);
}

void put16(std::vector<unsigned char> &b, unsigned v)
{
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char> &b, std::uint32_t v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bell <output.wav>\n");
        return 2;
    }
    const int samples = static_cast<int>(kRate * kSeconds);
    std::vector<unsigned char> data;
    data.reserve(static_cast<size_t>(samples) * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        const double v = 0.5 * strike(t, 880.0) + 0.45 * strike(t - 0.4, 698.5);
        const double clipped = std::max(-1.0, std::min(1.0, v * 0.9));
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
    }

    std::vector<unsigned char> file;
    const auto tag = [&](const char *s) { file.insert(file.end(), s, s + 4); };
    tag("RIFF");
    put32(file, static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(file, 16);
    put16(file, 1); // PCM
    put16(file, 1); // mono
    put32(file, kRate);
    put32(file, kRate * 2);
    put16(file, 2);
    put16(file, 16);
    tag("data");
    put32(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());

    std::FILE *out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
