#pragma once

namespace datagrid {

class Printout;

/// A modal window that shows one page at a time, and can print them.
void ShowPreview(const Printout& printout);

} // namespace datagrid
