#pragma once

namespace NS_ConstExcel {

/// The place for constants about the tables; so far there are none.
class ConstExcel {};

}  // namespace NS_ConstExcel
