#pragma once

// Dates are integers yyyymmdd and times integers hhmmss. Every conversion raises on a value that is neither.

#include <QDate>
#include <QString>
#include <QTime>

bool IsValidDate(int date);
QDate IntToDateTime(int date);
int DateTimeToInt(QDate date);
QTime IntToTime(int time);
int TimeToInt(QTime time);

/// The date so many calendar days later.
int IncIntDate(int date, int days);

/// "2026-03-09"
QString GetFormatedDate(int date);

/// "09:30:00"
QString GetFormatedTime(int time);

/// How the whole process writes dates and times where no format is named. The module sets these when it loads.
struct FormatSettings
{
    QChar dateSeparator = u'/';
    QString shortDateFormat = "yyyy/M/d";
    QString longDateFormat = "yyyy'年'M'月'd'日'";
    QString longTimeFormat = "H:mm:ss";
};

FormatSettings& ProcessFormats();
QString DateToStr(QDate date);
QString TimeToStr(QTime time);
