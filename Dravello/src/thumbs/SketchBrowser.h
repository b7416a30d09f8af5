#ifndef DRAVELLO_THUMBS_SKETCHBROWSER_H
#define DRAVELLO_THUMBS_SKETCHBROWSER_H

#include "MetadataPtr.h"

#include <QString>

#include <functional>

class SketchPage;

// What the main window asks of the sketch browser: its page model, and its
// current sketch by path; never its rows. The browser tells the rest by
// signals.
class SketchBrowser {
public:
    virtual ~SketchBrowser() = default;

    virtual SketchPage& page() = 0;
    // Asked before Next or Previous leave the open sketch; false keeps the
    // editor where it is.
    virtual void setLeaveQuestion(std::function<bool()> mayLeaveSketch) = 0;

    // The editor shows the sketch of this path: it becomes the browser's
    // current sketch, now or when its thumbnail arrives.
    virtual void followEditedSketch(const QString& path) = 0;
    // No sketch before (after) the current one in the page's order.
    virtual bool atFirstItem() const = 0;
    virtual bool atLastItem() const = 0;
    // Asks for the current sketch to be opened.
    virtual void selectThumbnail() = 0;
    // Makes the sketch of exactly this path current and asks for it to be opened.
    virtual void openSketch(const QString& path) = 0;
    // The current sketch read again from its file; empty when there is none
    // or it cannot be read.
    virtual MetadataPtr getCurrentFileMetadata() = 0;

    // Shows a sketch just written; replacing: in place of the one of its path.
    virtual void showSavedSketch(const MetadataPtr& saved, bool replacing) = 0;
    // Zooms the thumbnails to cells of this size, drawn smoothly.
    virtual void showZoom(int value) = 0;

protected:
    SketchBrowser() = default;
    SketchBrowser(const SketchBrowser&) = default;
    SketchBrowser& operator=(const SketchBrowser&) = default;
};

#endif
