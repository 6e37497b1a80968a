#pragma once

// The photo viewer (PhotoViewerRoute), the photo editor (PhotoEditRoute) and
// the photo annotation (PhotoAnnotationRoute), registered with the body
// section's other pages.

#include <QStringList>

namespace korvella {

struct BodyPageServices;

namespace router {
class PageRegistry;
}  // namespace router

QStringList photoViewerPageRoutes();
void registerPhotoViewerPages(router::PageRegistry &pages, const BodyPageServices &services);

}  // namespace korvella
