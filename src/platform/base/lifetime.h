#pragma once

#include <memory>

/// What a QPointer is to a QObject, for a part of a window that is none: the window may be deleted outright under a box
/// that the part's own code shows, and the part with it. A copy is another object, and lives on its own.
class Lifetime
{
public:
    class Watch
    {
    public:
        explicit operator bool() const { return !token.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<const char>& token) : token(token) {}
        std::weak_ptr<const char> token;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Says whether the object that holds this still lives.
    Watch Watched() const { return Watch(token); }

private:
    std::shared_ptr<const char> token = std::make_shared<const char>();
};
