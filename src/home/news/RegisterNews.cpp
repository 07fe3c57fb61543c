/*
 * Adds the news panel to the type registry passed in.
 */
#include "home/news/RegisterNews.h"

#include "engine/fields/TypeRegistry.h"
#include "home/news/views/NewsPanel.h"

namespace sprout {

void RegisterNews(TypeRegistry& types) {
  types.Add<NewsPanel>();
}

}  // namespace sprout
