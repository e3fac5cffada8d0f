// Cuts the desktop icon out of the intro logo: a square of the compiled logo asset (768 bytes
// of palette, then 800 x 130 indices) written as an RGBA PNG, its black transparent.
// Usage: make_icon LOGO_ASSET X Y SIZE OUTPUT.png
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

static uint32_t crc_of(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

static void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

static void put_chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32(png, crc_of(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks: an icon needs no compression.
static std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(~n));
        out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: make_icon LOGO_ASSET X Y SIZE OUTPUT.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> logo{std::istreambuf_iterator<char>(in), {}};
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), size = std::atoi(argv[4]);
    if (logo.size() != 768 + 800 * 130 || x0 < 0 || y0 < 0 || size < 1 || x0 + size > 800 || y0 + size > 130) {
        std::fprintf(stderr, "%s:1: not an 800 x 130 logo asset, or the square lies outside it\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> raw;
    for (int y = y0; y < y0 + size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = x0; x < x0 + size; ++x) {
            const uint8_t index = logo[768 + static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
            const uint8_t* rgb = &logo[index * 3u];
            const bool transparent = rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
            raw.insert(raw.end(), {rgb[0], rgb[1], rgb[2], static_cast<uint8_t>(transparent ? 0 : 255)});
        }
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(size));
    put32(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});
    std::ofstream out(argv[5], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write the icon\n", argv[5]);
        return 1;
    }
    return 0;
}
