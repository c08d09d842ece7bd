/*
 * Decides from a library's bytes alone whether it can be loaded, and words the first fault found
 * as a German phrase. CheckModuleFile goes from cheap to deep: what stat tells, then the whole
 * file read into memory, then its ELF header, the bounds of its tables, segments and sections, and
 * last the search for the entry point. Each stage leans on the ones before it, since At copies
 * structures out of the buffer without checking bounds and ExportsSymbol walks the section headers
 * unasked. The checks therefore cannot be reordered freely.
 */
#include "files/ModuleFileCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);
using Symbol = ElfW(Sym);

// Follows the pointer size of this build, as the ElfW types above do, so a file of the other class
// is refused before its differently laid out fields are used.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
// Far above any module of ours; a file this large is not read into memory.
constexpr std::uint64_t kLargestModule = std::uint64_t{1} << 30;

const char* const kCutShort = "ist unvollständig (abgeschnitten).";

// True when [offset, offset + length) lies within a file of the given size.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Subtracts rather than adds, because offset + length can wrap: with size 100, offset 40 and
    // length 2^64 - 8 the sum would be 32 and pass, while 100 - 40 = 60 refuses it. An empty range
    // at the very end passes.
    return offset <= size && length <= size - offset;
}

// The whole file, read with read(2); nothing when it cannot be read.
std::optional<std::vector<unsigned char>> ReadAll(const std::string& path, std::size_t size) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A 0 here means the file ended before the size that stat gave; the count below then turns
        // the partial content into nothing.
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    close(fd);
    if (done != size) {
        return std::nullopt;
    }
    return bytes;
}

// The architecture this program was built for, from its own ELF header; 0 when unknown.
ElfW(Half) OwnMachine() {
    // Read once and kept for the whole run, a failure included; with 0 the caller leaves out the
    // comparison of architectures.
    static const ElfW(Half) machine = [] {
        Header own{};
        const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return ElfW(Half){0};
        }
        const bool read = ::read(fd, &own, sizeof own) == static_cast<ssize_t>(sizeof own);
        close(fd);
        return read ? own.e_machine : ElfW(Half){0};
    }();
    return machine;
}

// Copies instead of casting, since an offset taken from a file need not be aligned for T. The
// caller ensures that offset + sizeof(T) lies within bytes.
template <typename T>
T At(const std::vector<unsigned char>& bytes, std::uint64_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Whether the dynamic symbol table defines name; the section headers are known to lie within
// the file.
bool ExportsSymbol(const std::vector<unsigned char>& bytes, const Header& header,
                   const std::string& name) {
    const auto section = [&](std::size_t index) {
        return At<SectionHeader>(bytes, header.e_shoff + index * sizeof(SectionHeader));
    };
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const SectionHeader symbols = section(i);
        // For a dynamic symbol table sh_link is the index of the section holding its names.
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= header.e_shnum) {
            continue;
        }
        const SectionHeader strings = section(symbols.sh_link);
        // An incomplete last entry is left out: with 24-byte symbols and sh_size 60, those at 0
        // and 24 are read.
        for (std::uint64_t offset = 0; offset + sizeof(Symbol) <= symbols.sh_size;
             offset += sizeof(Symbol)) {
            const auto symbol = At<Symbol>(bytes, symbols.sh_offset + offset);
            // Undefined symbols are imports, not exports. The name needs room for its closing zero
            // too: with 10 bytes left in the table, 9 characters fit and 10 do not.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size ||
                name.size() >= strings.sh_size - symbol.st_name) {
                continue;
            }
            const auto* text = bytes.data() + strings.sh_offset + symbol.st_name;
            // Comparing the closing zero as well keeps a longer symbol that merely begins with
            // name from matching.
            if (std::memcmp(text, name.c_str(), name.size() + 1) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::string CheckModuleFile(const std::string& path, const std::string& entryPoint) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? "fehlt." : "lässt sich nicht lesen.";
    }
    if (S_ISDIR(info.st_mode)) {
        return "ist ein Ordner, keine Datei.";
    }
    if (!S_ISREG(info.st_mode)) {
        return "ist keine gewöhnliche Datei.";
    }
    if (info.st_size == 0) {
        return "ist leer.";
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kLargestModule) {
        return "ist viel zu groß für ein Modul.";
    }
    const auto bytes = ReadAll(path, static_cast<std::size_t>(size));
    if (!bytes) {
        return "lässt sich nicht lesen.";
    }
    // Comes before the length check, so that a short text file is called no ELF file rather than a
    // cut-off one.
    if (size < SELFMAG || std::memcmp(bytes->data(), ELFMAG, SELFMAG) != 0) {
        return "ist keine Programmbibliothek (keine ELF-Datei).";
    }
    if (size < sizeof(Header)) {
        return kCutShort;
    }
    const auto header = At<Header>(*bytes, 0);
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder ||
        (OwnMachine() != 0 && header.e_machine != OwnMachine())) {
        return "ist für eine andere Rechnerarchitektur gebaut.";
    }
    // Position-independent executables carry ET_DYN too, so this alone does not prove a library.
    if (header.e_type != ET_DYN) {
        return "ist keine gemeinsame Bibliothek.";
    }
    // The loops step by the size of our own structures, so the file's entry sizes must equal them.
    // A file without section headers gets past this, but then has no symbol table to search and
    // fails at the entry point.
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ProgramHeader) ||
        (header.e_shnum != 0 && header.e_shentsize != sizeof(SectionHeader))) {
        return "ist beschädigt.";
    }
    if (!Within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader), size) ||
        !Within(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(SectionHeader), size)) {
        return kCutShort;
    }
    // Mapping a segment that reaches past the end of the file ends in SIGBUS on first touch.
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = At<ProgramHeader>(*bytes, header.e_phoff + i * sizeof(ProgramHeader));
        if (!Within(segment.p_offset, segment.p_filesz, size)) {
            return kCutShort;
        }
    }
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const auto section = At<SectionHeader>(*bytes, header.e_shoff + i * sizeof(SectionHeader));
        // A SHT_NOBITS section, such as .bss, takes up no bytes in the file, so its size may
        // rightly reach past the end.
        if (section.sh_type != SHT_NOBITS && !Within(section.sh_offset, section.sh_size, size)) {
            return kCutShort;
        }
    }
    if (!ExportsSymbol(*bytes, header, entryPoint)) {
        return "ist nicht das Exportmodul von Zifferon (ihm fehlt der Einstiegspunkt „" +
               entryPoint + "“).";
    }
    return {};
}
