#include "ui/overlays/palette/subpage_row_rects.h"

namespace quorin::ui {

}

}  // namespace quorin::ui
