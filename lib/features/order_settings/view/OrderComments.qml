import QtQuick
import App

// The order-comments tile of the actions sheet.
InkWellWidget {
    id: tile
    property string comments: ""
    colorText: "#3E96B6"
    title: Lang.order_comments_caps
    icon: "group"
    iconSize: 30
    onTapped: ScreenHost.open("CommentsDialog", { comments: tile.comments })
}
