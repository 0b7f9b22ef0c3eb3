#pragma once

namespace workbench {

/// Gives the running QApplication its style, a font with Chinese characters, and Qt's own texts in Chinese.
void SetUpAppearance();

} // namespace workbench
