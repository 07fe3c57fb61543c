#include <cstring>
#include <fstream>
#include <set>

#include <elf.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/Folders.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPROUT_LINKED_UNDER_ASAN 1
#endif
#endif

namespace sprout {
namespace {

// The loader turns a program's GNU_RELRO segment read-only once it has relocated it, page by page, from the page where
// the segment starts to the last page that it fills. Each of those pages must be mapped by one of the program's
// loadable segments; if one is not, the loader refuses the program with "cannot apply additional memory protection
// after relocation", which says nothing of the cause. A linker can lay a program out so, depending on where its thread
// locals happen to end, so every program that the build links is read here.

uint64_t PageBelow(uint64_t address, uint64_t pageSize) {
  return address & ~(pageSize - 1);
}

uint64_t PageAbove(uint64_t address, uint64_t pageSize) {
  return PageBelow(address + pageSize - 1, pageSize);
}

// The pages that the loader would protect and that no loadable segment maps.
std::vector<uint64_t> UnmappedRelroPages(std::span<const Elf64_Phdr> segments, uint64_t pageSize) {
  const auto mapped = [&](uint64_t page) {
    return std::ranges::any_of(segments, [&](const Elf64_Phdr& segment) {
      return segment.p_type == PT_LOAD && PageBelow(segment.p_vaddr, pageSize) <= page &&
             page + pageSize <= PageAbove(segment.p_vaddr + segment.p_memsz, pageSize);
    });
  };
  std::vector<uint64_t> unmapped;
  for (const Elf64_Phdr& relro : segments) {
    if (relro.p_type != PT_GNU_RELRO) continue;
    const uint64_t end = PageBelow(relro.p_vaddr + relro.p_memsz, pageSize);
    for (uint64_t page = PageBelow(relro.p_vaddr, pageSize); page < end; page += pageSize) {
      if (!mapped(page)) unmapped.push_back(page);
    }
  }
  return unmapped;
}

// A program's segments, as its program headers give them; a file that is no 64-bit ELF program throws.
std::vector<Elf64_Phdr> ReadSegments(const std::filesystem::path& program) {
  std::ifstream file(program, std::ios::binary);
  Elf64_Ehdr header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::string_view(reinterpret_cast<const char*>(header.e_ident), SELFMAG) != ELFMAG ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
    throw std::runtime_error(fmt::format("{} is not a 64-bit ELF program", program.string()));
  }
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  file.seekg(std::streamoff(header.e_phoff));
  if (!file.read(reinterpret_cast<char*>(segments.data()), std::streamsize(segments.size() * sizeof(Elf64_Phdr)))) {
    throw std::runtime_error(fmt::format("{} ends inside its program headers", program.string()));
  }
  return segments;
}

// The first string in `program` that names something at the top of `clone` (a folder such as src, or a file) by its
// absolute path, or nothing. Only such names count, so that a clone at a short path such as /a is not taken for a
// program's "/a/" that means something else.
std::optional<std::string> PathIntoClone(const std::filesystem::path& program, const std::filesystem::path& clone) {
  std::set<std::string, std::less<>> entries;
  for (const auto& entry : std::filesystem::directory_iterator(clone))
    entries.insert(entry.path().filename().string());
  const std::string prefix = clone.string() + "/";
  constexpr size_t Chunk = size_t(1) << 24;
  // A string found near the end of what has been read is looked at again with the next chunk, in whole.
  const size_t overlap = prefix.size() + 256;
  std::ifstream file(program, std::ios::binary);
  std::string buffer;
  for (bool last = false; !last;) {
    const size_t kept = buffer.size();
    buffer.resize(kept + Chunk);
    file.read(buffer.data() + kept, std::streamsize(Chunk));
    buffer.resize(kept + size_t(file.gcount()));
    last = !file;
    const size_t searched = last ? buffer.size() : buffer.size() - std::min(buffer.size(), overlap);
    for (const char* at = buffer.data();; ++at) {
      at = static_cast<const char*>(
          memmem(at, size_t(buffer.data() + buffer.size() - at), prefix.data(), prefix.size()));
      if (!at || size_t(at - buffer.data()) >= searched) break;
      const std::string_view rest(at, std::min<size_t>(buffer.data() + buffer.size() - at, prefix.size() + 200));
      const std::string_view string = rest.substr(0, rest.find('\0'));
      const std::string_view name =
          string.substr(prefix.size(), string.find_first_of("/:)'\" ", prefix.size()) - prefix.size());
      if (entries.contains(name)) return std::string(string);
    }
    buffer.erase(0, searched);
  }
  return std::nullopt;
}

Elf64_Phdr Segment(uint32_t type, uint64_t address, uint64_t size) {
  return Elf64_Phdr{.p_type = type, .p_vaddr = address, .p_memsz = size};
}

struct RelroLayout {
  std::string_view Name;
  std::vector<Elf64_Phdr> Segments;
  std::vector<uint64_t> Unmapped;
};

TEST(LinkedProgramsTest, ARelroPageThatNoLoadableSegmentMapsIsFound) {
  constexpr uint64_t Page = 0x1000;
  const Elf64_Phdr code = Segment(PT_LOAD, 0x1000, 0x1f00);
  const RelroLayout layouts[] = {
      {"read-write segment starting where the relro does",
       {code, Segment(PT_LOAD, 0x3ffb, 0x2000), Segment(PT_GNU_RELRO, 0x3ffb, 0x1005)},
       {}},
      // The thread locals begin the relro five bytes before a page's end, and the read-write segment begins on the
      // next page: the relro's first page is mapped by nothing.
      {"read-write segment starting on the page after the relro's first",
       {code, Segment(PT_LOAD, 0x4000, 0x2000), Segment(PT_GNU_RELRO, 0x3ffb, 0x1005)},
       {0x3000}},
      {"relro within one page, which the loader leaves as it is",
       {code, Segment(PT_LOAD, 0x4000, 0x2000), Segment(PT_GNU_RELRO, 0x3f00, 0x80)},
       {}},
      {"relro running past the end of what is mapped",
       {code, Segment(PT_LOAD, 0x4000, 0x1000), Segment(PT_GNU_RELRO, 0x4000, 0x3000)},
       {0x5000, 0x6000}},
      {"no relro", {code, Segment(PT_LOAD, 0x4000, 0x2000)}, {}},
  };
  for (const RelroLayout& layout : layouts) {
    EXPECT_EQ(UnmappedRelroPages(layout.Segments, Page), layout.Unmapped) << layout.Name;
  }
}

TEST(LinkedProgramsTest, EveryProgramThatTheBuildLinksCanBeLoaded) {
  const std::filesystem::path list = BuildFolder() / "linked-programs.txt";
  std::ifstream lines(list);
  ASSERT_TRUE(lines) << "the build wrote no " << list;
  const uint64_t pageSize = uint64_t(sysconf(_SC_PAGESIZE));
  std::vector<std::filesystem::path> programs;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) programs.emplace_back(line);
  }
  EXPECT_TRUE(std::ranges::any_of(programs,
                                  [](const auto& program) {
                                    std::error_code unbuilt;
                                    return std::filesystem::equivalent(program, "/proc/self/exe", unbuilt);
                                  }))
      << list << " does not name this program";
  for (const std::filesystem::path& program : programs) {
    ASSERT_TRUE(std::filesystem::exists(program)) << program << " has not been built";
    EXPECT_THAT(UnmappedRelroPages(ReadSegments(program), pageSize), testing::IsEmpty())
        << program << ": the loader would refuse it, for its GNU_RELRO starts in or crosses a page that none of its "
        << "loadable segments maps";
  }
}

TEST(LinkedProgramsTest, FindsAPathIntoTheCloneThatAProgramHolds) {
  using namespace std::string_literals;
  const TemporaryFolder folder;
  const std::filesystem::path clone = folder.Path() / "clone";
  std::filesystem::create_directories(clone / "src");
  const std::string path = (clone / "src/engine/core/Log.cpp").string();
  // Across the end of the first chunk that is read, so that the overlap is tried too.
  std::string across(size_t(1) << 24, 'x');
  across.replace(across.size() - 3, 3, path.substr(0, 3));
  const struct {
    std::string_view Name;
    std::string Content;
    std::optional<std::string> Found;
  } cases[] = {
      {"none", "a program that names src/engine/core/Log.cpp", std::nullopt},
      {"a file of the clone", "\0ab"s + path + "\0cd"s, path},
      {"the clone's own folder alone", clone.string() + "/\0"s + clone.string(), std::nullopt},
      {"a folder that the clone does not hold", clone.string() + "/assets/x.png", std::nullopt},
      {"split across two chunks", across + path.substr(3) + "\0"s, path},
  };
  for (const auto& each : cases) {
    const std::filesystem::path program = folder.Write("program", each.Content);
    EXPECT_EQ(PathIntoClone(program, clone), each.Found) << each.Name;
  }
}

TEST(LinkedProgramsTest, NoProgramHoldsThePathOfItsClone) {
#ifdef SPROUT_LINKED_UNDER_ASAN
  GTEST_SKIP() << "the sanitizers name a file's module and its lambdas' types by the path that the compiler was given";
#endif
  std::ifstream lines(BuildFolder() / "linked-programs.txt");
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    EXPECT_EQ(PathIntoClone(line, SourceFolder()), std::nullopt)
        << line << " holds the path where the project is cloned, so its layout moves with that path";
  }
}

}  // namespace
}  // namespace sprout
