// The server's command line: arguments separated by NUL bytes.
#include "server/core/server_config.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The parser explains refusals and prints its help on the C++ streams; the fuzzer reports on C's.
    std::cerr.rdbuf(nullptr);
    std::cout.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"kovalt-server"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(current);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    kovalt::server::parseServerConfig(static_cast<int>(arguments.size()), argv.data());
    return 0;
}
