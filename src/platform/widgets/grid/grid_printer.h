#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class TDBGridEh;

/// Prints a grid's visible, printable columns as they read, with the header repeated on every page.
struct TPrintDBGridEh
{
    /// Three texts across the page. "&[page]" and "&[pages]" stand for the page's number and their count.
    struct Line
    {
        QString left;
        QString center;
        QString right;
    };

    TDBGridEh* grid = nullptr;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMm = 2;
    QString title;
    QFont titleFont;
    Line subtitle;
    Line pageFooter;
    bool titleOnAllPages = false;
    bool fitToPageWidth = false; ///< otherwise columns that do not fit go on further pages
    bool centered = false;

    /// A modal window that shows the pages and can print them.
    void Preview() const;

    /// On the host's current printer. Says so when there is none.
    void Print() const;

    /// Paints all pages and returns their count.
    int Render(QPagedPaintDevice& device) const;
};
