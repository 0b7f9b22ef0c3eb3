#pragma once

#include "platform/base/error.h"
#include "platform/base/text.h"

class QWidget;

namespace workbench {

/// The desk module, loaded and attached for as long as this lives. Its windows must be gone before it is.
class Module
{
public:
    /// Raises when the library cannot be loaded.
    Module();
    ~Module();
    Q_DISABLE_COPY_MOVE(Module)

    /// `module.Export<decltype(InstrCancel)>("InstrCancel")`; raises when there is no such export.
    template <class Function>
    Function* Export(const QString& name) const
    {
        if (void* address = Address(name))
            return reinterpret_cast<Function*>(address);
        throw Error(Text("模块中没有函数{}", name));
    }

    bool Has(const QString& name) const { return Address(name) != nullptr; }

    /// Calls a screen export. Null when the module refused, which it has then told the user.
    QWidget* OpenScreen(const QString& name, QWidget* owner) const;

private:
    void* Address(const QString& name) const;

    void* handle;
};

} // namespace workbench
