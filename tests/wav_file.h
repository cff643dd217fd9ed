// Reads back the 16-bit PCM WAV files the game writes, header fields and all.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t riffSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    std::vector<int16_t> samples;
    size_t fileSize = 0;
};

inline uint32_t WavU32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
inline uint16_t WavU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// An empty Wav (fileSize aside) when the file is not a canonical 44-byte-header WAV.
inline Wav ReadWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wav w;
    w.fileSize = b.size();
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8) ||
        std::memcmp(b.data() + 36, "data", 4))
        return w;
    w.riffSize = WavU32(b, 4);
    w.format = WavU16(b, 20);
    w.channels = WavU16(b, 22);
    w.rate = WavU32(b, 24);
    w.byteRate = WavU32(b, 28);
    w.blockAlign = WavU16(b, 32);
    w.bits = WavU16(b, 34);
    w.dataSize = WavU32(b, 40);
    for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<int16_t>(WavU16(b, i)));
    return w;
}

// Per process: other checkouts on the machine run the same tests.
inline std::string WavTempPath(const std::string& name) {
    return std::string(::testing::TempDir()) + std::to_string(getpid()) + "_" + name;
}
