#pragma once
// The names an ELF library defines in its dynamic symbol table, read from the built file: what
// the library exports to the process that loads it.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// The names the file defines in its dynamic symbol table (undefined imports left out).
inline std::set<std::string> definedDynamicSymbols(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_GE(bytes.size(), sizeof(Elf64_Ehdr)) << path;
    if (bytes.size() < sizeof(Elf64_Ehdr))
        return {};
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(std::memcmp(header.e_ident, ELFMAG, SELFMAG), 0) << path << " is not an ELF file";
    EXPECT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);

    auto section = [&](size_t index) {
        Elf64_Shdr shdr;
        std::memcpy(&shdr, bytes.data() + header.e_shoff + index * header.e_shentsize, sizeof shdr);
        return shdr;
    };
    std::set<std::string> names;
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols.sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + symbols.sh_offset + offset, sizeof symbol);
            if (symbol.st_name != 0 && symbol.st_shndx != SHN_UNDEF)
                names.insert(bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}
