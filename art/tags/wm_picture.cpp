#include "art/tags/wm_picture.h"

#include "art/tags/field_cursor.h"
#include "common/picture_limit.h"

bool SplitWmPicture(ByteRange value, WmPicture *picture)
{
    FieldCursor fields{value};
    uint8_t pictureType = fields.U8();
    uint32_t length = fields.U32LE();
    fields.TakeWideText();
    fields.TakeWideText();
    ByteRange bytes = fields.Take(length);
    if (!fields.fits || length == 0 || length > kMaxPictureBytes) return false;
    *picture = WmPicture{pictureType, bytes};
    return true;
}
