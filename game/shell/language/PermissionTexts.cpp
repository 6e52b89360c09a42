// The storage-permission request's texts, one per PermissionLanguage (pick with getCrtSystemLanguage).
#include <array>
#include <string>

#include "game/shell/HSystem.h"

namespace VIrizuzu {

// The greeting that goes with the same row of permissionDescriptions. Rows run English, German,
// Russian, French, Italian, Japanese, traditional Chinese, simplified Chinese, Spanish, Thai,
// Korean, Vietnamese, Portuguese, Turkish, Indonesian, and all three arrays here must keep that
// order, since one index picks from each. This is not the order of langspritename, which starts
// with an entry for no language: index 5 is Japanese here but Spain there, so a number from
// langUseByCountry must not be used on these arrays.
const std::array<std::string, 15> HSystem::permissionTitleDescriptions = {
    "Dear Survivors,",
    "Liebe Überlebenden,",
    "дорогие выжившие,",
    "Chers survivants,",
    "Cari sopravvissuti,",
    "生存者の皆様,",
    "親愛的倖存者,",
    "亲爱的幸存者,",
    "Queridos sobrevivientes,",
    "ผู้รอดชีวิตที่รัก,",
    "생존자들에게 고함,",
    "Xin chào các anh hùng,",
    "Queridos sobreviventes,",
    "Sayın kurtulan,",
    "Selamat sayang,",
};

// Each row is one string in three parts: the request, a blank line, then the thanks and the
// signature on lines of their own. The permission's name stays in English inside escaped quotes in
// every language, so a translation should leave it alone. The array size is fixed at 15: a row too
// many does not compile, but a row too few does, and leaves an empty string at the end while the
// rows after the gap move up to the wrong language.
const std::array<std::string, 15> HSystem::permissionDescriptions = {
    "Pale Horde needs \"Write External Storage\" to access game files and perform gameplay features. We will use access for gameplay purposes only, we do not save any personal information from users!\n\nThanks for your understanding,\nPale Horde Team",
    "Pale Horde benötigt \"Write External Storage\", um auf Spieldateien zuzugreifen und Spielfunktionen auszuführen. Wir nutzen den Zugriff nur für das Spiel und speichern keine persönlichen Daten der Nutzer!\n\nDanke für euer Verständnis,\nPale Horde Team",
    "Pale Horde нужен доступ \"Write External Storage\", чтобы работать с файлами игры и игровыми функциями. Мы используем доступ только для игры и не сохраняем личные данные пользователей!\n\nСпасибо за понимание,\nКоманда Pale Horde",
    "Pale Horde a besoin de \"Write External Storage\" pour accéder aux fichiers du jeu et aux fonctions de jeu. Nous utilisons cet accès uniquement pour le jeu, nous n'enregistrons aucune information personnelle des joueurs !\n\nMerci de votre compréhension,\nL'équipe Pale Horde",
    "Pale Horde ha bisogno di \"Write External Storage\" per accedere ai file del gioco e alle funzioni di gioco. Useremo l'accesso solo per il gioco, non salviamo alcuna informazione personale degli utenti!\n\nGrazie per la comprensione,\nIl team di Pale Horde",
    "Pale Horde はゲームファイルへのアクセスとゲーム機能のために \"Write External Storage\" が必要です。アクセスはゲームの目的にのみ使用し、個人情報は一切保存しません！\n\nご理解ありがとうございます。\nPale Horde チーム",
    "Pale Horde 需要 \"Write External Storage\" 權限來存取遊戲檔案並執行遊戲功能。我們只會將此權限用於遊戲，不會儲存任何使用者的個人資料！\n\n感謝您的理解，\nPale Horde 團隊",
    "Pale Horde 需要 \"Write External Storage\" 权限来访问游戏文件并执行游戏功能。我们只会将此权限用于游戏，不会保存任何用户的个人信息！\n\n感谢您的理解，\nPale Horde 团队",
    "Pale Horde necesita \"Write External Storage\" para acceder a los archivos del juego y a sus funciones. ¡Usaremos el acceso solo para el juego, no guardamos ninguna información personal de los usuarios!\n\nGracias por tu comprensión,\nEl equipo de Pale Horde",
    "Pale Horde ต้องการสิทธิ์ \"Write External Storage\" เพื่อเข้าถึงไฟล์เกมและใช้ฟีเจอร์ในเกม เราจะใช้สิทธิ์นี้เพื่อการเล่นเกมเท่านั้น และไม่บันทึกข้อมูลส่วนตัวของผู้ใช้!\n\nขอบคุณที่เข้าใจ\nทีมงาน Pale Horde",
    "Pale Horde는 게임 파일에 접근하고 게임 기능을 수행하기 위해 \"Write External Storage\" 권한이 필요합니다. 이 권한은 게임 목적으로만 사용하며, 사용자의 개인 정보는 저장하지 않습니다!\n\n이해해 주셔서 감사합니다.\nPale Horde 팀",
    "Pale Horde cần quyền \"Write External Storage\" để truy cập tệp trò chơi và thực hiện các tính năng trong game. Chúng tôi chỉ dùng quyền này cho mục đích chơi game, không lưu bất kỳ thông tin cá nhân nào của người dùng!\n\nCảm ơn sự thông cảm của bạn,\nĐội ngũ Pale Horde",
    "Pale Horde precisa de \"Write External Storage\" para acessar os arquivos do jogo e executar recursos de jogo. Usaremos o acesso apenas para o jogo, não salvamos nenhuma informação pessoal dos usuários!\n\nObrigado pela compreensão,\nEquipe Pale Horde",
    "Pale Horde, oyun dosyalarına erişmek ve oyun özelliklerini çalıştırmak için \"Write External Storage\" iznine ihtiyaç duyar. Bu erişimi yalnızca oyun için kullanırız, kullanıcıların hiçbir kişisel bilgisini saklamayız!\n\nAnlayışınız için teşekkürler,\nPale Horde Ekibi",
    "Pale Horde membutuhkan \"Write External Storage\" untuk mengakses file game dan menjalankan fitur permainan. Kami hanya memakai akses ini untuk keperluan game, kami tidak menyimpan informasi pribadi pengguna!\n\nTerima kasih atas pengertiannya,\nTim Pale Horde",
};

// The reminder names the reward and then, on a second line, where to switch the permission on.
// Unlike the descriptions, each row ends with a line break, so text appended to it starts on a new
// line. Like the other two arrays, these strings are built during static initialisation, so code
// that runs before main in another source file may find them still empty; read them only once the
// program is running.
const std::array<std::string, 15> HSystem::permissionReminds = {
    "This permission is required so you can receive bonus rewards ingame.\nGo to enable it in Game's Settings\n",
    "Diese Berechtigung ist nötig, damit du Bonusbelohnungen im Spiel erhältst.\nAktiviere sie in den Einstellungen des Spiels\n",
    "Это разрешение нужно, чтобы получать бонусные награды в игре.\nВключите его в настройках игры\n",
    "Cette autorisation est nécessaire pour recevoir des récompenses bonus en jeu.\nActivez-la dans les paramètres du jeu\n",
    "Questo permesso è necessario per ricevere ricompense bonus nel gioco.\nAttivalo nelle impostazioni del gioco\n",
    "ゲーム内でボーナス報酬を受け取るには、この許可が必要です。\nゲームの設定で有効にしてください\n",
    "需要此權限才能在遊戲中領取額外獎勵。\n請在遊戲設定中開啟\n",
    "需要此权限才能在游戏中领取额外奖励。\n请在游戏设置中开启\n",
    "Este permiso es necesario para recibir recompensas extra en el juego.\nActívalo en los ajustes del juego\n",
    "ต้องใช้สิทธิ์นี้เพื่อรับรางวัลโบนัสในเกม\nไปเปิดใช้งานในการตั้งค่าของเกม\n",
    "게임 내 보너스 보상을 받으려면 이 권한이 필요합니다.\n게임 설정에서 허용해 주세요\n",
    "Cần quyền này để bạn nhận được phần thưởng thêm trong game.\nHãy bật nó trong Cài đặt của game\n",
    "Esta permissão é necessária para você receber recompensas bônus no jogo.\nAtive-a nas configurações do jogo\n",
    "Oyun içi bonus ödüller alabilmen için bu izin gerekli.\nOyunun ayarlarından etkinleştir\n",
    "Izin ini diperlukan agar kamu bisa menerima hadiah bonus dalam game.\nAktifkan di Pengaturan Game\n",
};

}  // namespace VIrizuzu
