/*
 * Draws the SVG sources and packs them into pages in two phases. BakeDrawings runs for each
 * source: it writes large pictures and textures to pages of their own, leaves the pixels of small
 * sprites in the job's work folder, and lists all of them there. GatherPictures then reads the
 * lists of all the jobs, packs the sprites together, and writes the shared pages, the picture
 * records and the atlases. The list file is the link between the two, so both depend on the fields
 * of DrawnPicture.
 */
#include "bake/pictures/PictureStep.h"

#include <cstring>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/Parallel.h"
#include "bake/pictures/Drawings.h"
#include "bake/pictures/Pages.h"
#include "bake/pictures/Rasterize.h"
#include "engine/assets/Configuration.h"
#include "engine/system/Digest.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ListName = "pictures.json";
constexpr size_t PageNameLength = 12;

// A picture that a job has drawn and left in its work folder for the gathering.
struct DrawnPicture {
  std::string Path;
  std::string Source;
  // A PictureRecord.
  std::string Record;
  bool IsInAtlas = false;
  // Both are empty for one that has a page of its own.
  std::string PageGroup;
  // The raw pixels without a header; their width and height are found in the record.
  std::string PixelFile;

  FIELDS(DrawnPicture, Path, Source, Record, IsInAtlas, PageGroup, PixelFile)
};

// A path without a slash is returned whole.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

std::string PagePath(std::string_view name) {
  return fmt::format("Pages/{}{}", name, PictureExtension);
}

Picture Draw(const Drawing& drawing) {
  try {
    return Rasterize(drawing.Svg, {drawing.Record.Area.Width, drawing.Record.Area.Height});
  } catch (const std::runtime_error& error) {
    drawing.Place.Fail(error.what());
  }
}

DrawnPicture DrawAndKeep(BakeJob& job, Drawing drawing) {
  // The drawing's name counts from the folder of the source and may hold folders itself. The path
  // is normalised before the check below, so that the check sees where it really leads.
  const fs::path path = fs::path(FolderOf(job.AssetPath({}))) / (drawing.Name + std::string(PictureExtension));
  DrawnPicture drawn{.Path = path.lexically_normal(), .Source = job.SourceName(), .IsInAtlas = drawing.IsInAtlas};
  if (!IsPlainAssetPath(drawn.Path)) drawing.Place.Fail(fmt::format("'{}' cannot name a picture", drawing.Name));
  // Taken from the whole path, so that drawings of the same name in different folders do not share
  // a file, and the name stays the same from one bake to the next.
  const std::string uniqueName = Digest::Sha256Hex(drawn.Path).substr(0, PageNameLength);

  const Picture picture = Draw(drawing);
  // A texture gets its own page whatever its size, as does a sprite too large to share.
  if (drawing.Record.Use == PictureUse::Sprite && Page::Suits(picture.Size())) {
    drawn.PageGroup = drawing.PageGroup;
    drawn.PixelFile = job.WorkFolder() / uniqueName;
    WriteBakedFile(drawn.PixelFile,
                   {reinterpret_cast<const char*>(picture.Pixels().data()), picture.Pixels().size_bytes()});
  } else {
    // The picture fills this page, so the area in its record can stay as it is.
    drawing.Record.Page = PagePath(uniqueName);
    job.Write(drawing.Record.Page, picture.EncodePng());
  }
  // Formatted after the page is known; for a sprite on a shared page, FillPages fills in the page
  // and the corner later.
  drawn.Record = drawing.Record.Format();
  return drawn;
}

void BakeDrawings(BakeJob& job) {
  std::vector<DrawnPicture> pictures;
  // A shared definitions file is run as a source too. It writes an empty list, because the
  // gathering reads one from each work folder.
  if (job.SourceFile().filename() != SharedDefinitionsName) {
    for (Drawing& drawing : ReadDrawings(job)) {
      pictures.push_back(DrawAndKeep(job, std::move(drawing)));
    }
  }
  WriteBakedFile(job.WorkFolder() / ListName, WritePlainJson(pictures));
  // So that the job runs again if its work is lost.
  job.DependOn(job.WorkFolder());
}

Picture ReadPixels(BakeJob& job, const DrawnPicture& drawn) {
  const PixelRect area = PictureRecord::Parse(drawn.Record).Area;
  Picture picture({area.Width, area.Height});
  const std::string bytes = job.Read(drawn.PixelFile);
  // Has to hold before the copy below, which takes its length from the file and its room from the
  // record.
  if (bytes.size() != picture.Pixels().size_bytes()) throw std::runtime_error("the bake's cache is damaged; remove it");
  std::memcpy(picture.Pixels().data(), bytes.data(), bytes.size());
  return picture;
}

// Fills one page after another, folder by folder, since what lies together tends to be shown together.
std::map<std::string, Page> FillPages(BakeJob& job, std::vector<DrawnPicture>& pictures) {
  std::ranges::sort(pictures, {}, [](const DrawnPicture& drawn) {
    const int height = PictureRecord::Parse(drawn.Record).Area.Height;
    // Within a folder the tallest come first, which wastes less room in the packing. The path
    // comes last to settle ties, so the pages do not depend on the order in which the lists
    // arrive.
    return std::tuple(drawn.PageGroup, FolderOf(drawn.Path), -height, drawn.Path);
  });
  std::map<std::string, Page> pages;
  std::map<std::string, int> openPage;
  for (DrawnPicture& drawn : pictures) {
    if (drawn.PixelFile.empty()) continue;
    const Picture picture = ReadPixels(job, drawn);
    PictureRecord record = PictureRecord::Parse(drawn.Record);
    // A reference, so moving on to the next page holds for the rest of the group: once a sprite
    // finds common-0 full, those after it start at common-1. The loop ends because each sprite
    // passed Page::Suits and so fits on an empty page.
    for (int& number = openPage[drawn.PageGroup];; ++number) {
      record.Page = PagePath(fmt::format("{}-{}", drawn.PageGroup, number));
      // Naming a page for the first time creates it empty.
      const std::optional<PixelRect> area = pages[record.Page].Add(picture);
      if (!area) continue;
      record.Area = *area;
      break;
    }
    drawn.Record = record.Format();
  }
  return pages;
}

void WritePages(BakeJob& job, const std::map<std::string, Page>& pages) {
  std::vector<std::string> files(pages.size());
  RunInParallel(pages.size(), [&](size_t index) {
    // Each call writes to its own slot alone, so no lock is needed. The job itself is used only
    // after all the pages are encoded.
    files[index] = std::next(pages.begin(), ptrdiff_t(index))->second.Finish().EncodePng();
  });
  auto file = files.begin();
  for (const auto& [path, page] : pages) {
    job.Write(path, *file++);
  }
}

void GatherPictures(BakeJob& job, const std::vector<fs::path>& workFolders) {
  std::vector<DrawnPicture> pictures;
  for (const fs::path& folder : workFolders) {
    auto listed = ReadPlainJson<std::vector<DrawnPicture>>(job.Read(folder / ListName), folder / ListName);
    std::ranges::move(listed, std::back_inserter(pictures));
  }
  // Comes before the records are written, because filling the pages completes them.
  WritePages(job, FillPages(job, pictures));

  std::set<std::string> atlases;
  for (const DrawnPicture& drawn : pictures) {
    job.WriteInline(drawn.Path, drawn.Record, drawn.Source);
    // One marked picture is enough to give its folder an atlas, and the set keeps it from being
    // written twice.
    if (drawn.IsInAtlas && atlases.insert(FolderOf(drawn.Path)).second) {
      job.WriteInline(FolderOf(drawn.Path).append(AtlasExtension), {}, drawn.Source);
    }
  }
}

}  // namespace

void AddPictureStep(BakePlan& plan) {
  plan.Steps.push_back({.Folder = "art", .Extension = ".svg", .Run = BakeDrawings, .Gather = GatherPictures});
}

}  // namespace sprout
