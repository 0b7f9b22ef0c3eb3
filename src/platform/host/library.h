#pragma once

#include <QString>

#include <optional>

/// A library that is loaded by name. It stays loaded for the life of the process.
class Library
{
public:
    /// "oskarine.dll" is oskarine.so in the host's library folder. Nothing when it is not there or does not load.
    static std::optional<Library> Load(const QString& name);

    /// The host executable's own exports.
    static Library Executable();

    /// `library.Find<int(const char*)>("name")`; null when there is no such export.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    explicit Library(void* handle) : handle(handle) {}
    void* Address(const char* name) const;

    void* handle;
};

/// The file that a library's name stands for; only the name's base counts, so it never leaves the folder.
QString LibraryPath(const QString& name);
