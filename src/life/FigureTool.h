#pragma once

#include <string>
#include <vector>

namespace tess {
struct FigureItem;
}

namespace tess::data {

// Texts and limit checks of the story's named figures.
struct FigureTool {
  static std::string Name(const FigureItem& conf);
  static int Age(const FigureItem& conf);
  static std::string Face(const FigureItem& conf);
  static std::string Char(const FigureItem& conf);
  static std::string Desc(const FigureItem& conf);
  static bool CheckLmt(const FigureItem& conf, const std::vector<std::string>& lmts);
  static bool CheckLmt(const FigureItem& conf, const std::string& lmt);
};

}  // namespace tess::data
