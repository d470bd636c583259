#pragma once

#include <QIcon>
#include <QPixmap>

namespace sw {

// The pictures of the main window's image list, by their number from 1: 1 exit, 2 help, 3 backup,
// 4 competition (also the loaded-competition icon), 6 results, 10 standings, 11 matrix,
// 12 members, 15 planning, 19 no competition. Other numbers give an empty icon.
QIcon imageListIcon(int index);

// The about box's pictures: the maker's emblem and the product picture.
QPixmap makerPicture();
QPixmap productPicture();

} // namespace sw
