/*
 * Applies settings that hold for the whole process.
 */
#include "workbench/host/appearance.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace workbench {

void SetUpAppearance()
{
    QApplication::setStyle("Fusion");

    QFont font;
    font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    font.setPointSize(9);
    QApplication::setFont(font);

    // Must precede the load below: its QLocale() takes this default, and so looks for Chinese
    // files such as qtbase_zh_CN.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace workbench
