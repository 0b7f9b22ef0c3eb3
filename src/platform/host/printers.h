#pragma once

#include <QStringList>

class QPrinter;

class Printers
{
public:
    virtual ~Printers() = default;
    virtual QStringList Names() = 0;

    /// The chosen printer, which keeps its paper and orientation between jobs; null when none is installed.
    virtual QPrinter* Current() = 0;
    virtual QString CurrentName() = 0;
    virtual void Choose(const QString& name) = 0;

    /// Lets the user choose the printer, its paper and its orientation; false when he cancels.
    virtual bool SetUp() = 0;

    /// Makes the chosen printer ready to be painted on. One that writes PDF asks for the file; false when cancelled.
    virtual bool PrepareJob(const QString& title) = 0;
};

Printers& HostPrinters();
