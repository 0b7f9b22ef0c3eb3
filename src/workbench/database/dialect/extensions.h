#pragma once

namespace workbench::dialect {

class Sequences;
class Sqlite;

/// Teaches a connection what translated statements call: the table of functions, and
///   calculate('+-', a, b, c)      decimal arithmetic from left to right
///   join_texts(a, b, ...)         concatenation that reads null as empty
///   decimal_sum(x), decimal_avg(x)
///   only_value(x)                 an aggregate that fails on a second row
///   nextval('s', row, mention), currval('s')
void InstallExtensions(Sqlite& sqlite, Sequences& sequences);

} // namespace workbench::dialect
