/*
 * Drives two electric-welded pipe pages, spiral-seam and straight-seam, from one base class,
 * WeldedPipePage. The base class takes the page's control table, its size table, a product title
 * and a WeldedNames set naming the controls it needs. Its constructor builds the controls and
 * resolves each name into a member pointer, and the base handlers work only through those
 * pointers. The two page constructors differ only in the data and member functions they pass.
 * Picking a size loads its walls, picking a wall resets the input unless a ticked keep box exists,
 * and compute passes the chosen row to computeWall.
 */
#include "calculators/pipes/welded.h"

#include "calculators/page_list.h"

namespace calc {

namespace {

// Spiral-seam pipes: per outer diameter, wall, kg per metre, stored metres per kg.
const Factor kSpiral159[] = { { "3.5", 13.62L, 0.07342L }, { "4.0", 15.52L, 0.06443L } };
// As in the other rows, the third number is the reciprocal of the kg-per-metre figure, rounded: 1
// / 21.53 ≈ 0.04645 and 1 / 26.79 ≈ 0.03733.
const Factor kSpiral219[] = { { "4.0", 21.53L, 0.04645L }, { "5.0", 26.79L, 0.03733L } };
const Factor kSpiral273[] = { { "4.0", 26.94L, 0.03712L }, { "5.0", 33.55L, 0.02981L } };
const Factor kSpiral325[] = { { "4.0", 32.15L, 0.0311L }, { "5.0", 40.05L, 0.02497L }, { "6.0", 47.91L, 0.02087L } };
const Factor kSpiral377[] = { { "4.0", 37.35L, 0.02677L }, { "5.0", 46.56L, 0.02148L }, { "6.0", 55.72L, 0.01795L } };
// Wall lists differ in length per diameter, from two rows for 159, 219 and 273 up to fourteen for
// 1420, and refillWalls is handed whatever the chosen row holds.
const Factor kSpiral426[] = {
    { "4.0", 42.25L, 0.02367L },
    { "5.0", 52.69L, 0.01898L },
    { "6.0", 63.05L, 0.01586L },
    { "7.0", 73.41L, 0.01362L },
    { "8.0", 83.7L, 0.01195L },
};
const Factor kSpiral480[] = {
    { "4.0", 47.66L, 0.02098L },
    { "5.0", 59.45L, 0.01682L },
    { "6.0", 71.18L, 0.01405L },
    { "7.0", 82.87L, 0.01207L },
    { "8.0", 94.51L, 0.01058L },
};
const Factor kSpiral530[] = {
    { "4.0", 52.66L, 0.01899L },
    { "5.0", 65.7L, 0.01522L },
    { "6.0", 78.69L, 0.01271L },
    { "7.0", 91.63L, 0.01091L },
    { "8.0", 104.5L, 0.00957L },
    { "9.0", 117.4L, 0.00852L },
};
const Factor kSpiral630[] = {
    { "5.0", 78.22L, 0.01278L },
    { "6.0", 93.71L, 0.01067L },
    { "7.0", 109.1L, 0.00917L },
    { "8.0", 124.5L, 0.00803L },
    { "9.0", 139.9L, 0.00715L },
    { "10.0", 155.2L, 0.00644L },
};
const Factor kSpiral720[] = {
    { "5.0", 89.48L, 0.01118L },
    { "6.0", 107.2L, 0.00933L },
    { "7.0", 124.9L, 0.00801L },
    { "8.0", 142.6L, 0.00701L },
    { "9.0", 160.2L, 0.00624L },
    { "10.0", 177.7L, 0.00563L },
    { "11.0", 195.2L, 0.00512L },
    { "12.0", 212.6L, 0.0047L },
};
const Factor kSpiral820[] = {
    { "5.0", 102L, 0.0098L },
    { "6.0", 122.3L, 0.00818L },
    { "7.0", 142.4L, 0.00702L },
    { "8.0", 162.6L, 0.00615L },
    { "9.0", 182.7L, 0.00547L },
    { "10.0", 202.7L, 0.00493L },
    { "11.0", 222.7L, 0.00449L },
    { "12.0", 242.7L, 0.00412L },
};
const Factor kSpiral920[] = {
    { "8.0", 182.6L, 0.00548L },
    { "9.0", 205.2L, 0.00487L },
    { "10.0", 227.8L, 0.00439L },
    { "11.0", 250.3L, 0.004L },
    { "12.0", 272.7L, 0.00367L },
};
const Factor kSpiral1020[] = {
    { "6.0", 152.3L, 0.00657L },
    { "7.0", 177.5L, 0.00563L },
    { "8.0", 202.6L, 0.00494L },
    { "9.0", 227.7L, 0.00439L },
    { "10.0", 252.8L, 0.00396L },
    { "11.0", 277.8L, 0.0036L },
    { "12.0", 302.8L, 0.0033L },
};
const Factor kSpiral1220[] = {
    { "7.0", 212.5L, 0.00471L },
    { "8.0", 242.7L, 0.00412L },
    { "9.0", 272.8L, 0.00367L },
    { "10.0", 302.9L, 0.0033L },
    { "11.0", 332.9L, 0.003L },
    { "12.0", 362.9L, 0.00276L },
};
const Factor kSpiral1420[] = {
    { "8.0", 282.7L, 0.00354L },
    { "9.0", 317.8L, 0.00315L },
    { "10.0", 352.9L, 0.00283L },
    { "11.0", 388L, 0.00258L },
    { "12.0", 422.9L, 0.00236L },
    { "13.0", 457.9L, 0.00218L },
    { "14.0", 492.7L, 0.00203L },
    { "15.0", 527.5L, 0.0019L },
    { "16.0", 562.3L, 0.00178L },
    { "17.0", 597L, 0.00168L },
    { "18.0", 631.6L, 0.00158L },
    { "19.0", 666.3L, 0.0015L },
    { "20.0", 700.8L, 0.00143L },
    { "21.0", 735.4L, 0.00136L },
};
// From 1620 up, each wall list starts at 15 mm and rises in 1 mm steps.
const Factor kSpiral1620[] = {
    { "15.0", 602.6L, 0.00166L },
    { "16.0", 642.6L, 0.00156L },
    { "17.0", 682.1L, 0.00147L },
    { "18.0", 721.8L, 0.00139L },
    { "19.0", 761.4L, 0.00131L },
    { "20.0", 801L, 0.00125L },
    { "21.0", 840.5L, 0.00119L },
    { "22.0", 880L, 0.00114L },
    { "23.0", 919.4L, 0.00109L },
};
const Factor kSpiral1720[] = {
    { "15.0", 640.1L, 0.00156L },
    { "16.0", 682.4L, 0.00147L },
    { "17.0", 724.6L, 0.00138L },
    { "18.0", 766.8L, 0.0013L },
    { "19.0", 808.9L, 0.00124L },
    { "20.0", 851L, 0.00118L },
    { "21.0", 893L, 0.00112L },
    { "22.0", 935L, 0.00107L },
    { "23.0", 976.9L, 0.00102L },
};
const Factor kSpiral1820[] = {
    { "15.0", 677.7L, 0.00148L },
    { "16.0", 722.5L, 0.00138L },
    { "17.0", 767.2L, 0.0013L },
    { "18.0", 811.9L, 0.00123L },
    { "19.0", 856.5L, 0.00117L },
    { "20.0", 901.1L, 0.00111L },
    { "21.0", 945.6L, 0.00106L },
    { "22.0", 990.1L, 0.00101L },
    { "23.0", 1034.5L, 0.00097L },
    { "24.0", 1078.8L, 0.00093L },
};
const Factor kSpiral2020[] = {
    { "15.0", 752.8L, 0.00133L },
    { "16.0", 802.6L, 0.00125L },
    { "17.0", 852.3L, 0.00117L },
    { "18.0", 902L, 0.00111L },
    { "19.0", 951.6L, 0.00105L },
    { "20.0", 1001.2L, 0.001L },
    { "21.0", 1050.7L, 0.00095L },
    { "22.0", 1100.2L, 0.00091L },
    { "23.0", 1149.6L, 0.00087L },
    { "24.0", 1199L, 0.00083L },
    { "25.0", 1248.4L, 0.0008L },
};
const Factor kSpiral2220[] = {
    { "15.0", 827.9L, 0.00121L },
    { "16.0", 882.6L, 0.00113L },
    { "17.0", 937.4L, 0.00107L },
    { "18.0", 992.1L, 0.00101L },
    { "19.0", 1046.7L, 0.00096L },
    { "20.0", 1101.3L, 0.00091L },
    { "21.0", 1155.9L, 0.00087L },
    { "22.0", 1210.3L, 0.00083L },
    { "23.0", 1264.8L, 0.00079L },
    { "24.0", 1319.2L, 0.00076L },
    { "25.0", 1373.5L, 0.00073L },
};
const Factor kSpiral2520[] = {
    { "15.0", 940.5L, 0.00106L },
    { "16.0", 1002.8L, 0.001L },
    { "17.0", 1065.1L, 0.00094L },
    { "18.0", 1127.2L, 0.00089L },
    { "19.0", 1189.4L, 0.00084L },
    { "20.0", 1251.5L, 0.0008L },
    { "21.0", 1313.5L, 0.00076L },
    { "22.0", 1375.5L, 0.00073L },
    { "23.0", 1437.5L, 0.0007L },
    { "24.0", 1499.4L, 0.00067L },
    { "25.0", 1561.2L, 0.00064L },
};

// Straight-seam pipes: per outer diameter, wall, kg per metre, stored metres per kg.
const Factor kStraight51[] = {
    { "3.0", 3.55L, 0.28169L },
    { "3.5", 4.1L, 0.2439L },
    { "4.0", 4.63L, 0.21598L },
    { "4.5", 5.16L, 0.1938L },
    { "5.0", 5.67L, 0.17637L },
    { "5.5", 6.17L, 0.16207L },
    { "6.0", 6.66L, 0.15015L },
    { "7.0", 7.59L, 0.13175L },
    { "8.0", 8.48L, 0.11792L },
    { "9.0", 9.32L, 0.1073L },
    { "10.0", 10.11L, 0.09891L },
};
// Straight-seam diameters 51 through 219 share one set of eleven walls, from 3.0 to 10.0 mm, in
// half-millimetre steps up to 6.0 and whole millimetres after.
const Factor kStraight57[] = {
    { "3.0", 3.99L, 0.25063L },
    { "3.5", 4.62L, 0.21645L },
    { "4.0", 5.23L, 0.1912L },
    { "4.5", 5.82L, 0.17182L },
    { "5.0", 6.41L, 0.15601L },
    { "5.5", 6.98L, 0.14327L },
    { "6.0", 7.54L, 0.13263L },
    { "7.0", 8.63L, 0.11587L },
    { "8.0", 9.66L, 0.10352L },
    { "9.0", 10.65L, 0.0939L },
    { "10.0", 11.59L, 0.08628L },
};
const Factor kStraight60[] = {
    { "3.0", 4.22L, 0.23697L },
    { "3.5", 4.87L, 0.20534L },
    { "4.0", 5.52L, 0.18116L },
    { "4.5", 6.16L, 0.16234L },
    { "5.0", 6.78L, 0.14749L },
    { "5.5", 7.39L, 0.13532L },
    { "6.0", 7.99L, 0.12516L },
    { "7.0", 9.15L, 0.10929L },
    { "8.0", 10.25L, 0.09756L },
    { "9.0", 11.31L, 0.08842L },
    { "10.0", 12.33L, 0.0811L },
};
const Factor kStraight76[] = {
    { "3.0", 5.4L, 0.18519L },
    { "3.5", 6.25L, 0.16L },
    { "4.0", 7.1L, 0.14085L },
    { "4.5", 7.93L, 0.1261L },
    { "5.0", 8.75L, 0.11429L },
    { "5.5", 9.56L, 0.1046L },
    { "6.0", 10.35L, 0.09662L },
    { "7.0", 11.91L, 0.08396L },
    { "8.0", 13.41L, 0.07457L },
    { "9.0", 14.86L, 0.06729L },
    { "10.0", 16.27L, 0.06146L },
};
const Factor kStraight89[] = {
    { "3.0", 6.36L, 0.15723L },
    { "3.5", 7.38L, 0.1355L },
    { "4.0", 8.38L, 0.11933L },
    { "4.5", 9.37L, 0.10672L },
    { "5.0", 10.35L, 0.09662L },
    { "5.5", 11.32L, 0.08834L },
    { "6.0", 12.28L, 0.08143L },
    { "7.0", 14.15L, 0.07067L },
    { "8.0", 15.97L, 0.06262L },
    { "9.0", 17.75L, 0.05634L },
    { "10.0", 19.47L, 0.05136L },
};
const Factor kStraight95[] = {
    { "3.0", 6.8L, 0.14706L },
    { "3.5", 7.89L, 0.12674L },
    { "4.0", 8.97L, 0.11148L },
    { "4.5", 10.04L, 0.0996L },
    { "5.0", 11.09L, 0.09017L },
    { "5.5", 12.13L, 0.08244L },
    { "6.0", 13.16L, 0.07599L },
    { "7.0", 15.18L, 0.06588L },
    { "8.0", 17.16L, 0.05828L },
    { "9.0", 19.08L, 0.05241L },
    { "10.0", 20.95L, 0.04773L },
};
const Factor kStraight108[] = {
    { "3.0", 7.76L, 0.12887L },
    { "3.5", 9.02L, 0.11086L },
    { "4.0", 10.25L, 0.09756L },
    { "4.5", 11.48L, 0.08711L },
    { "5.0", 12.69L, 0.0788L },
    { "5.5", 13.9L, 0.07194L },
    { "6.0", 15.09L, 0.06627L },
    { "7.0", 17.43L, 0.05737L },
    { "8.0", 19.72L, 0.05071L },
    { "9.0", 21.96L, 0.04554L },
    { "10.0", 24.16L, 0.04139L },
};
const Factor kStraight114[] = {
    { "3.0", 8.21L, 0.1218L },
    { "3.5", 9.53L, 0.10493L },
    { "4.0", 10.85L, 0.09217L },
    { "4.5", 12.15L, 0.0823L },
    { "5.0", 13.43L, 0.07446L },
    { "5.5", 14.71L, 0.06798L },
    { "6.0", 15.97L, 0.06262L },
    { "7.0", 18.46L, 0.05417L },
    { "8.0", 20.9L, 0.04785L },
    { "9.0", 23.29L, 0.04294L },
    { "10.0", 25.64L, 0.039L },
};
const Factor kStraight127[] = {
    { "3.0", 9.17L, 0.10905L },
    { "3.5", 10.65L, 0.0939L },
    { "4.0", 12.13L, 0.08244L },
    { "4.5", 13.59L, 0.07358L },
    { "5.0", 15.04L, 0.06649L },
    { "5.5", 16.47L, 0.06072L },
    { "6.0", 17.9L, 0.05587L },
    { "7.0", 20.71L, 0.04829L },
    { "8.0", 23.47L, 0.04261L },
    { "9.0", 26.18L, 0.0382L },
    { "10.0", 28.84L, 0.03467L },
};
const Factor kStraight133[] = {
    { "3.0", 9.61L, 0.10406L },
    { "3.5", 11.17L, 0.08953L },
    { "4.0", 12.72L, 0.07862L },
    { "4.5", 14.25L, 0.07018L },
    { "5.0", 15.78L, 0.06337L },
    { "5.5", 17.29L, 0.05784L },
    { "6.0", 18.78L, 0.05325L },
    { "7.0", 21.74L, 0.046L },
    { "8.0", 24.65L, 0.04057L },
    { "9.0", 27.51L, 0.03635L },
    { "10.0", 30.32L, 0.03298L },
};
const Factor kStraight159[] = {
    { "3.0", 11.54L, 0.08666L },
    { "3.5", 13.42L, 0.07452L },
    { "4.0", 15.28L, 0.06545L },
    { "4.5", 17.14L, 0.05834L },
    { "5.0", 18.98L, 0.05269L },
    { "5.5", 20.81L, 0.04805L },
    { "6.0", 22.63L, 0.04419L },
    { "7.0", 26.23L, 0.03812L },
    { "8.0", 29.78L, 0.03358L },
    { "9.0", 33.28L, 0.03005L },
    { "10.0", 36.73L, 0.02723L },
};
const Factor kStraight219[] = {
    { "3.0", 15.97L, 0.06262L },
    { "3.5", 18.59L, 0.05379L },
    { "4.0", 21.2L, 0.04717L },
    { "4.5", 23.79L, 0.04203L },
    { "5.0", 26.38L, 0.03791L },
    { "5.5", 28.95L, 0.03454L },
    { "6.0", 31.5L, 0.03175L },
    { "7.0", 36.58L, 0.02734L },
    { "8.0", 41.61L, 0.02403L },
    { "9.0", 46.59L, 0.02146L },
    { "10.0", 51.52L, 0.01941L },
};
const Factor kStraight273[] = {
    { "5.0", 33.03L, 0.03028L },
    { "6.5", 42.7L, 0.02342L },
    { "8.0", 52.26L, 0.01914L },
    { "10.0", 64.83L, 0.01542L },
    { "11.0", 71.04L, 0.01408L },
    { "12.0", 77.2L, 0.01295L },
    { "13.0", 83.32L, 0.012L },
    { "14.0", 89.38L, 0.01119L },
    { "16.0", 101.36L, 0.00987L },
    { "18.0", 113.14L, 0.00884L },
    { "20.0", 124.73L, 0.00802L },
};
const Factor kStraight325[] = {
    { "5.0", 39.44L, 0.02535L },
    { "6.5", 51.03L, 0.0196L },
    { "8.0", 62.51L, 0.016L },
    { "10.0", 77.65L, 0.01288L },
    { "11.0", 85.14L, 0.01175L },
    { "12.0", 92.59L, 0.0108L },
    { "13.0", 99.98L, 0.01L },
    { "14.0", 107.33L, 0.00932L },
    { "16.0", 121.87L, 0.00821L },
    { "18.0", 136.22L, 0.00734L },
    { "20.0", 150.37L, 0.00665L },
};
const Factor kStraight426[] = {
    { "5.0", 51.89L, 0.01927L },
    { "6.5", 67.21L, 0.01488L },
    { "8.0", 82.43L, 0.01213L },
    { "10.0", 102.54L, 0.00975L },
    { "11.0", 112.53L, 0.00889L },
    { "12.0", 122.46L, 0.00817L },
    { "13.0", 132.35L, 0.00756L },
    { "14.0", 142.18L, 0.00703L },
    { "16.0", 161.7L, 0.00618L },
    { "18.0", 181.03L, 0.00552L },
    { "20.0", 200.16L, 0.005L },
};
const Factor kStraight530[] = {
    { "5.0", 64.71L, 0.01545L },
    { "6.5", 83.88L, 0.01192L },
    { "8.0", 102.94L, 0.00971L },
    { "10.0", 128.18L, 0.0078L },
    { "11.0", 140.73L, 0.00711L },
    { "12.0", 153.22L, 0.00653L },
    { "13.0", 165.67L, 0.00604L },
    { "14.0", 178.07L, 0.00562L },
    { "16.0", 202.72L, 0.00493L },
    { "18.0", 227.17L, 0.0044L },
    { "20.0", 251.43L, 0.00398L },
};
const Factor kStraight630[] = {
    { "5.0", 77.03L, 0.01298L },
    { "6.5", 99.9L, 0.01001L },
    { "8.0", 122.66L, 0.00815L },
    { "10.0", 152.83L, 0.00654L },
    { "11.0", 167.84L, 0.00596L },
    { "12.0", 182.8L, 0.00547L },
    { "13.0", 197.72L, 0.00506L },
    { "14.0", 212.58L, 0.0047L },
    { "16.0", 242.16L, 0.00413L },
    { "18.0", 271.54L, 0.00368L },
    { "20.0", 300.73L, 0.00333L },
};
const Factor kStraight720[] = {
    { "5.0", 88.12L, 0.01135L },
    { "6.5", 114.32L, 0.00875L },
    { "8.0", 140.41L, 0.00712L },
    { "10.0", 175.02L, 0.00571L },
    { "11.0", 192.25L, 0.0052L },
    { "12.0", 209.43L, 0.00477L },
    { "13.0", 226.56L, 0.00441L },
    { "14.0", 243.64L, 0.0041L },
    { "16.0", 277.66L, 0.0036L },
    { "18.0", 311.48L, 0.00321L },
    { "20.0", 345.1L, 0.0029L },
};
const Factor kStraight820[] = {
    { "5.0", 100.45L, 0.00996L },
    { "6.5", 130.34L, 0.00767L },
    { "8.0", 160.13L, 0.00624L },
    { "10.0", 199.67L, 0.00501L },
    { "11.0", 219.36L, 0.00456L },
    { "12.0", 239.01L, 0.00418L },
    { "13.0", 258.6L, 0.00387L },
    { "14.0", 278.15L, 0.0036L },
    { "16.0", 317.1L, 0.00315L },
    { "18.0", 355.85L, 0.00281L },
    { "20.0", 394.4L, 0.00254L },
};
const Factor kStraight920[] = {
    { "5.0", 112.77L, 0.00887L },
    { "6.5", 146.37L, 0.00683L },
    { "8.0", 179.85L, 0.00556L },
    { "10.0", 224.32L, 0.00446L },
    { "11.0", 246.48L, 0.00406L },
    { "12.0", 268.59L, 0.00372L },
    { "13.0", 290.65L, 0.00344L },
    { "14.0", 312.66L, 0.0032L },
    { "16.0", 356.54L, 0.0028L },
    { "18.0", 400.22L, 0.0025L },
    { "20.0", 443.7L, 0.00225L },
};
const Factor kStraight1020[] = {
    { "5.0", 125.1L, 0.00799L },
    { "6.5", 162.39L, 0.00616L },
    { "8.0", 199.57L, 0.00501L },
    { "10.0", 248.97L, 0.00402L },
    { "11.0", 273.59L, 0.00366L },
    { "12.0", 298.17L, 0.00335L },
    { "13.0", 322.69L, 0.0031L },
    { "14.0", 347.17L, 0.00288L },
    { "16.0", 395.98L, 0.00253L },
    { "18.0", 444.59L, 0.00225L },
    { "20.0", 493L, 0.00203L },
};
// 1220 leaves out the two thinnest walls of that set and 1420 the three thinnest, so their lists
// start at 8.0 and 10.0 mm.
const Factor kStraight1220[] = {
    { "8.0", 239.01L, 0.00418L },
    { "10.0", 298.27L, 0.00335L },
    { "11.0", 327.82L, 0.00305L },
    { "12.0", 357.33L, 0.0028L },
    { "13.0", 386.78L, 0.00259L },
    { "14.0", 416.19L, 0.0024L },
    { "16.0", 474.86L, 0.00211L },
    { "18.0", 533.33L, 0.00188L },
    { "20.0", 591.6L, 0.00169L },
};
const Factor kStraight1420[] = {
    { "10.0", 347.57L, 0.00288L },
    { "11.0", 382.05L, 0.00262L },
    { "12.0", 416.49L, 0.0024L },
    { "13.0", 450.87L, 0.00222L },
    { "14.0", 485.21L, 0.00206L },
    { "16.0", 553.74L, 0.00181L },
    { "18.0", 622.07L, 0.00161L },
    { "20.0", 690.2L, 0.00145L },
};

} // namespace

// Row order is the order of the diameter list. The outer diameter field is nullptr because on
// these pages the diameter is the list item itself, and kControls36 has no outer-diameter label.
// The bound 21 has to match the rows given, because a larger bound would add zero-filled rows at
// the end.
const PipeSize Page36::kTable[21] = {
    { "159", nullptr, kSpiral159 },
    { "219", nullptr, kSpiral219 },
    { "273", nullptr, kSpiral273 },
    { "325", nullptr, kSpiral325 },
    { "377", nullptr, kSpiral377 },
    { "426", nullptr, kSpiral426 },
    { "480", nullptr, kSpiral480 },
    { "530", nullptr, kSpiral530 },
    { "630", nullptr, kSpiral630 },
    { "720", nullptr, kSpiral720 },
    { "820", nullptr, kSpiral820 },
    { "920", nullptr, kSpiral920 },
    { "1020", nullptr, kSpiral1020 },
    { "1220", nullptr, kSpiral1220 },
    { "1420", nullptr, kSpiral1420 },
    { "1620", nullptr, kSpiral1620 },
    { "1720", nullptr, kSpiral1720 },
    { "1820", nullptr, kSpiral1820 },
    { "2020", nullptr, kSpiral2020 },
    { "2220", nullptr, kSpiral2220 },
    { "2520", nullptr, kSpiral2520 },
};

// Same layout for the straight-seam page, with 23 diameters from 51 to 1420 mm. Several diameters
// also occur in the spiral table, each with its own wall rows.
const PipeSize Page37::kTable[23] = {
    { "51", nullptr, kStraight51 },
    { "57", nullptr, kStraight57 },
    { "60", nullptr, kStraight60 },
    { "76", nullptr, kStraight76 },
    { "89", nullptr, kStraight89 },
    { "95", nullptr, kStraight95 },
    { "108", nullptr, kStraight108 },
    { "114", nullptr, kStraight114 },
    { "127", nullptr, kStraight127 },
    { "133", nullptr, kStraight133 },
    { "159", nullptr, kStraight159 },
    { "219", nullptr, kStraight219 },
    { "273", nullptr, kStraight273 },
    { "325", nullptr, kStraight325 },
    { "426", nullptr, kStraight426 },
    { "530", nullptr, kStraight530 },
    { "630", nullptr, kStraight630 },
    { "720", nullptr, kStraight720 },
    { "820", nullptr, kStraight820 },
    { "920", nullptr, kStraight920 },
    { "1020", nullptr, kStraight1020 },
    { "1220", nullptr, kStraight1220 },
    { "1420", nullptr, kStraight1420 },
};

namespace {

using ui::Kind;

// Names are given positionally, in the order the constructor reads them: page object, mode group,
// size list, wall list, input caption, input, input unit, result caption, result, result unit,
// compute button, clear button and keep box. Each must match a control in kControls36. For
// example, Button71 "&Расчитать" is the compute button and Button72 "&Очистить" is the clear one.
const WeldedNames kNames36 = { "abcPage36", "RadioGroup35", "ComboBox46", "ComboBox47", "Label206", "Edit70",
    "Label207", "Label208", "Edit71", "Label209", "Button71", "Button72", "CheckBox2" };
// Here the compute button is Button74 and clear is Button73, the reverse of their numbering on
// page 36. keepBox is nullptr because kControls37 defines no check box, which makes the
// constructor skip that lookup.
const WeldedNames kNames37 = { "abcPage37", "RadioGroup36", "ComboBox48", "ComboBox49", "Label213", "Edit73",
    "Label212", "Label210", "Edit72", "Label211", "Button74", "Button73", nullptr };

// The keep box CheckBox2 is a child of the results group GroupBox36, placed above the result
// caption. The size list is filled from kNotChosen and Page36::kTable, while the wall list holds
// only the placeholder until a size is chosen.
const ui::ControlDef kControls36[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup35",
        .text = "Расчитать",
        .bounds = { 24, 16, 321, 105 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label202", .text = "Наружний диаметр", .bounds = { 32, 128, 98, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox46",
        .text = "Не выбрано",
        .bounds = { 32, 144, 97, 22 },
        .tab = 1,
        .items = sizeItems(kNotChosen, Page36::kTable) },
    { .kind = Kind::Label, .name = "Label204", .text = "мм.", .bounds = { 136, 152, 19, 14 } },
    { .kind = Kind::Label, .name = "Label203", .text = "Толщина стенки", .bounds = { 216, 128, 82, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox47",
        .text = "Не выбрано",
        .bounds = { 216, 144, 89, 22 },
        .tab = 2,
        .items = { "Не выбрано" } },
    { .kind = Kind::Label, .name = "Label205", .text = "мм.", .bounds = { 312, 152, 19, 14 } },
    { .kind = Kind::Label, .name = "Label206", .text = "Длина:", .bounds = { 160, 168, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit70", .text = "1", .bounds = { 144, 184, 65, 22 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label207", .text = "метр (ов)", .bounds = { 216, 192, 50, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox36",
        .text = "Итоги расчета:",
        .bounds = { 24, 216, 321, 105 },
        .tab = 4 },
    { .kind = Kind::CheckBox,
        .name = "CheckBox2",
        .text = "Не изменять условия расчета",
        .bounds = { 120, 16, 193, 17 },
        .tab = 1,
        .parent = "GroupBox36" },
    { .kind = Kind::Label, .name = "Label208", .text = "Масса:", .bounds = { 16, 40, 35, 14 }, .parent = "GroupBox36" },
    { .kind = Kind::Edit,
        .name = "Edit71",
        .text = "",
        .bounds = { 16, 64, 121, 22 },
        .tab = 0,
        .parent = "GroupBox36" },
    { .kind = Kind::Label,
        .name = "Label209",
        .text = "килограммы",
        .bounds = { 152, 72, 63, 14 },
        .parent = "GroupBox36" },
    { .kind = Kind::Button, .name = "Button71", .text = "&Расчитать", .bounds = { 176, 336, 75, 25 }, .tab = 5 },
    { .kind = Kind::Button, .name = "Button72", .text = "&Очистить", .bounds = { 264, 336, 75, 25 }, .tab = 6 },
};

// Layout follows page 36 without a keep box, but the tab order runs the other way. The clear
// button is first at 0, followed by compute, the results group, the input and the two lists, with
// the mode group last at 6. The result caption, field and unit sit in one row.
const ui::ControlDef kControls37[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup36",
        .text = "Расчитать",
        .bounds = { 24, 16, 321, 105 },
        .tab = 6,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label216", .text = "Наружний диаметр", .bounds = { 32, 128, 98, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox48",
        .text = "Не выбрано",
        .bounds = { 32, 144, 97, 22 },
        .tab = 4,
        .items = sizeItems(kNotChosen, Page37::kTable) },
    { .kind = Kind::Label, .name = "Label214", .text = "мм.", .bounds = { 136, 152, 19, 14 } },
    { .kind = Kind::Label, .name = "Label217", .text = "Толщина стенки", .bounds = { 216, 128, 82, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox49",
        .text = "Не выбрано",
        .bounds = { 216, 144, 89, 22 },
        .tab = 5,
        .items = { "Не выбрано" } },
    { .kind = Kind::Label, .name = "Label215", .text = "мм.", .bounds = { 312, 152, 19, 14 } },
    { .kind = Kind::Label, .name = "Label213", .text = "Длина:", .bounds = { 160, 168, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit73", .text = "1", .bounds = { 144, 184, 65, 22 }, .tab = 3 },
    { .kind = Kind::Label, .name = "Label212", .text = "метр (ов)", .bounds = { 216, 192, 50, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox37",
        .text = "Итоги расчета:",
        .bounds = { 24, 216, 321, 105 },
        .tab = 2 },
    { .kind = Kind::Label, .name = "Label210", .text = "Масса:", .bounds = { 56, 64, 35, 14 }, .parent = "GroupBox37" },
    { .kind = Kind::Edit,
        .name = "Edit72",
        .text = "",
        .bounds = { 96, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox37" },
    { .kind = Kind::Label,
        .name = "Label211",
        .text = "килограммы",
        .bounds = { 224, 64, 63, 14 },
        .parent = "GroupBox37" },
    { .kind = Kind::Button, .name = "Button74", .text = "&Расчитать", .bounds = { 168, 336, 75, 25 }, .tab = 1 },
    { .kind = Kind::Button, .name = "Button73", .text = "&Очистить", .bounds = { 256, 336, 75, 25 }, .tab = 0 },
};

} // namespace

// m_product serves hoverText, and m_table serves sizeChanged and compute, which look up rows by
// the size list position through sizeAt.
WeldedPipePage::WeldedPipePage(Shell& shell, QWidget* parent, const WeldedNames& names,
    std::span<const ui::ControlDef> controls, std::span<const PipeSize> table, const char* product)
    : ui::TabcPage(parent)
    , m_shell(shell)
    , m_table(table)
    , m_product(product)
{
    setObjectName(QString::fromUtf8(names.page));
    // buildControls must run before the lookups below, which resolve each name of the WeldedNames
    // set against the controls it just made.
    ui::buildControls(this, controls);
    modeGroup = ui::control<ui::TRadioGroup>(this, names.modeGroup);
    sizeList = ui::control<ui::TComboBox>(this, names.sizeList);
    wallList = ui::control<ui::TComboBox>(this, names.wallList);
    inputCaption = ui::control<ui::TLabel>(this, names.inputCaption);
    input = ui::control<ui::TEdit>(this, names.input);
    inputUnit = ui::control<ui::TLabel>(this, names.inputUnit);
    resultCaption = ui::control<ui::TLabel>(this, names.resultCaption);
    result = ui::control<ui::TEdit>(this, names.result);
    resultUnit = ui::control<ui::TLabel>(this, names.resultUnit);
    computeButton = ui::control<ui::TButton>(this, names.compute);
    clearButton = ui::control<ui::TButton>(this, names.clear);
    // A names set without a keep box leaves keepBox unassigned here, and clear and wallChanged
    // check the pointer before using it.
    if (names.keepBox)
        keepBox = ui::control<ui::TCheckBox>(this, names.keepBox);

    // The compute reads the mode, both lists and the input (not the keep box),
    // and writes the result.
    const char* const reads[] = { names.modeGroup, names.sizeList, names.wallList, names.input };
    const char* const results[] = { names.result };
    // Both name arrays come from the same WeldedNames, so both pages register the same four inputs
    // and one result.
    emptyResultsOnChange(this, { reads, results });
}

void WeldedPipePage::hover()
{
    announce(m_shell, *this);
}

// The title passed by the derived page's constructor is what currentCalculation receives, for
// example "Труба электросварная со спиральным швом" on page 36.
QString WeldedPipePage::hoverText() const { return currentCalculation(QString::fromUtf8(m_product)); }

// A mode switch always resets the page by clicking the clear button, whatever the keep box shows,
// and only then swaps the four captions. The first text of each pair matches mode 0, mass from
// length, and the second matches mode 1, length from mass.
void WeldedPipePage::switchMode()
{
    clearButton->click();
    setModeCaptions(modeGroup->itemIndex(),
        { { inputCaption, "Длина:", "Масса:" }, { inputUnit, "метр (ов)", "килограмм (ов)" },
            { resultCaption, "Масса:", "Длина:" }, { resultUnit, "килограмм (ов)", "метр (ов)" } });
}

// Resets the inputs and the result to their starting values and unticks the keep box when one
// exists. The captions are left to switchMode.
void WeldedPipePage::clear()
{
    sizeList->setItemIndex(0);
    wallList->setItemIndex(0);
    input->setText(QStringLiteral("1"));
    result->setText(QString());
    if (keepBox)
        keepBox->setCheckedSilently(false);
}

// On any size change the wall choice, the input and the result are reset, and the input is reset
// even when the keep box is ticked. The wall list is refilled only for a row that sizeAt finds.
// For example, choosing 1420 in the spiral list hands refillWalls that row with its fourteen walls
// from 8.0 to 21.0 mm.
void WeldedPipePage::sizeChanged()
{
    wallList->setItemIndex(0);
    input->setText(QStringLiteral("1"));
    result->setText(QString());
    if (const PipeSize* size = sizeAt(m_table, sizeList->itemIndex()))
        refillWalls(wallList, *size);
}

// A ticked keep box, where one exists, is what lets a typed length or mass survive a change of
// wall. Page 37 has none, so there the input returns to "1". The result is emptied either way.
void WeldedPipePage::wallChanged()
{
    if (!keepBox || !keepBox->checked())
        input->setText(QStringLiteral("1"));
    result->setText(QString());
}

// Reads the mode and the size position. Position 0 with mode 0 or 1 means no size was chosen, so
// the wall list is reset, the result shows the kNoChoice text and the shell shows its no-data
// warning, which page 34 does not. Otherwise the row from sizeAt goes with the wall list, the
// input and the result to computeWall, which writes the result. When sizeAt finds no row, the
// result is emptied.
void WeldedPipePage::compute()
{
    const int mode = modeGroup->itemIndex();
    const int position = sizeList->itemIndex();
    if ((mode == 0 || mode == 1) && position == 0) {
        wallList->setItemIndex(0);
        result->setText(QString::fromUtf8(kNoChoice));
        m_shell.showNoDataWarning();
    } else if (const PipeSize* size = sizeAt(m_table, position)) {
        computeWall(mode, *size, wallList, input, result);
    } else {
        result->setText(QString());
    }
}

// Passes the spiral-seam names, control table and diameter table. kControls36 and kTable convert
// to the spans the base constructor takes, with lengths taken from their array bounds.
Page36::Page36(Shell& shell, QWidget* parent)
    : WeldedPipePage(shell, parent, kNames36, kControls36, kTable, "Труба электросварная со спиральным швом")
{
    // bind receives the page and then its mouse-move, mode-group click, clear, compute,
    // size-change and wall-change members, in that order. The member names follow the controls:
    // Button72 is clear and Button71 is compute in kNames36.
    bind(this, &Page36::abcPage36MouseMove, &Page36::RadioGroup35Click, &Page36::Button72Click, &Page36::Button71Click,
        &Page36::ComboBox46Change, &Page36::ComboBox47Change);
}

Page37::Page37(Shell& shell, QWidget* parent)
    : WeldedPipePage(shell, parent, kNames37, kControls37, kTable, "Труба элетросварная прямошовная")
{
    // Same order as page 36, so Button73Click comes third where page 36 passes Button72Click,
    // because Button73 is this page's clear button in kNames37.
    bind(this, &Page37::abcPage37MouseMove, &Page37::RadioGroup36Click, &Page37::Button73Click, &Page37::Button74Click,
        &Page37::ComboBox48Change, &Page37::ComboBox49Change);
}

// Each factory builds a new page for the given shell and parent, and the caller receives it as the
// common ui::TabcPage type.
ui::TabcPage* makePage36(Shell& shell, QWidget* parent)
{
    return new Page36(shell, parent);
}
ui::TabcPage* makePage37(Shell& shell, QWidget* parent)
{
    return new Page37(shell, parent);
}

} // namespace calc
