#pragma once

#include <QString>

class QWidget;

/// What an installation calls its funds, itself and its portfolios.
struct CaptionTerms
{
    /// The image schema of installations that know accounts in place of asset units.
    static constexpr int accountSchema = 9;

    QString fund;
    QString company;
    QString portfolio;
    int imageSchema = 1;

    /// From the system parameters and the executable's ini file; a term that cannot be read is the usual one.
    static CaptionTerms Read();

    QString Replace(QString text) const;

    /// In the form's title and in every caption of its controls and menus, but not in forms that it holds.
    void ReplaceIn(QWidget* form) const;
};
