/*
 * Turns a channel's id into a display name from two fixed tables. The first pairs each id with a
 * text of its own and is searched from the start. An id found only in the second gets a common
 * prefix followed by its number, and an id in neither gives no name.
 */
#include "app/lobby/config/ChannelConfig.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace vorla {
namespace {

constexpr std::pair<int, std::string_view> OWN_CHANNELS[] = {
    {1105, "官网"},        {1161, "微信公众号"}, {1171, "应用导航"},    {1179, "微信公众号(手机)"},
    {1188, "AppStore"},    {1224, "单机(手机)"}, {1225, "媒体1(手机)"}, {1226, "媒体2(手机)"},
    {1227, "媒体3(手机)"},
};

/// Partners go by their number, so that no firm is named here.
constexpr int PARTNER_CHANNELS[] = {
    1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1015, 1016, 1017, 1018, 1019, 1020, 1021,
    1022, 1027, 1031, 1032, 1033, 1035, 1036, 1037, 1038, 1040, 1041, 1043, 1045, 1046, 1050, 1053,
    1054, 1056, 1057, 1064, 1065, 1066, 1067, 1068, 1069, 1071, 1073, 1074, 1076, 1077, 1078, 1080,
    1081, 1082, 1083, 1085, 1086, 1087, 1088, 1089, 1090, 1092, 1093, 1094, 1096, 1099, 1101, 1103,
    1106, 1107, 1108, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1118, 1119, 1120, 1121, 1122, 1123,
    1124, 1125, 1127, 1129, 1130, 1131, 1132, 1133, 1136, 1139, 1140, 1141, 1143, 1144, 1145, 1146,
    1147, 1148, 1149, 1150, 1152, 1153, 1155, 1156, 1157, 1159, 1160, 1162, 1163, 1164, 1165, 1166,
    1167, 1168, 1169, 1170, 1172, 1173, 1174, 1175, 1176, 1177, 1178, 1180, 1181, 1182, 1183, 1184,
    1185, 1204, 1205, 1206, 1209, 1210, 1212, 1218, 1219, 1222, 1223, 1228, 1229, 1230, 1231, 1232,
    1235, 1242, 1245, 1246, 1250, 1252, 1254};

}  // namespace

std::optional<std::string> ChannelName(int channelId) {
  for (const auto& [id, name] : OWN_CHANNELS) {
    if (id == channelId) return std::string(name);
  }
  // The binary search needs PARTNER_CHANNELS in ascending order; a number put in out of place
  // could make listed ids come back as unknown. 1005 gives "合作渠道1005", while 1014 stands in
  // neither table and gives nothing.
  if (!std::ranges::binary_search(PARTNER_CHANNELS, channelId)) return std::nullopt;
  return "合作渠道" + std::to_string(channelId);
}

}  // namespace vorla
