#pragma once

// Nothing may be thrown through Qt or out of the library. Every handler, timer and export runs inside this guard.

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

/// Logs an error that nobody handled and shows it in the host's stop box.
void ReportError(const std::exception& error) noexcept;

/// Logs it only: for painting and for destructors, where no box may open.
void LogError(const std::exception& error) noexcept;

/// Runs the work and reports what it raises; false when it raised.
bool Guarded(const std::function<void()>& work) noexcept;

/// The same, but only logging.
bool Quietly(const std::function<void()>& work) noexcept;

/// Work that follows an outcome already reached, such as what the server has done, which its failure must neither
/// undo nor hide. The failure goes to the log file with the `detail` of the work, and comes back as the words that
/// tell the operator of it, "heading：reason", to be told beside the outcome. Nothing when the work was done.
[[nodiscard]] std::optional<QString> TryAfterOutcome(const QString& heading, const QString& detail,
                                                     const std::function<void()>& work);

// No window of the module is deleted while the module's code runs on the stack. A handler goes on with its screen
// after a box or a dialog, and its scope guards give back to the screen, while the screen may have been closed under
// the box by a message, the library unloading or the desk that docks it. Each thread counts its own guarded calls, and
// windows live on the user-interface thread only, so no other thread keeps a window from being deleted.

/// Whether guarded code runs on this thread.
bool InGuardedCall();

/// Deletes the window once the outermost guarded call has returned, for a window that receives its deferred deletion
/// inside one. It is hidden, and the dialogs and menus that it opened are cancelled at once, so that their callers see
/// a cancel and return. A box that belongs to another window stays until it is answered.
void DeleteAfterGuardedCalls(QWidget* window);

/// Whether the object is, or lies in, a window whose deletion waits: such a window is on its way out, and answers,
/// opens and shows nothing any more.
bool IsDeletionHeld(const QObject* object);

/// Deletes at once the windows whose deletion waits: before the code of their classes is unloaded.
void DeleteHeldWindows();

template <class Call, class... Arguments>
void CallWithOrWithout(const Call& call, const Arguments&... arguments)
{
    if constexpr (std::is_invocable_v<const Call&, const Arguments&...>)
        call(arguments...);
    else
        call();
}

/// QObject::connect with the guard around the handler: a lambda or a member function of `context`, which takes either
/// all of the signal's arguments or none.
template <class Sender, class Signal, class Context, class Handler>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, Context* context, Handler handler)
{
    const auto guard = [](auto call) {
        return [call]<class... Arguments>(const Arguments&... arguments) {
            Guarded([&] { CallWithOrWithout(call, arguments...); });
        };
    };
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, context, guard(std::bind_front(handler, context)));
    else
        return QObject::connect(sender, signal, context, guard(handler));
}
