<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_App</name>
    <message>
        <source>新的分组</source>
        <translation>Grupo nuevo</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络！</source>
        <translation>No se puede conectar con el servidor. ¡Compruebe la red!</translation>
    </message>
    <message>
        <source>本地数据文件已损坏，无法读取。损坏的文件已原样保存为：
%1
客户端将使用新的本地数据文件启动。</source>
        <translation>El archivo de datos local está dañado y no se puede leer. El archivo dañado se ha guardado sin cambios como:
%1
El cliente se inicia con un archivo de datos local nuevo.</translation>
    </message>
    <message>
        <source>本地数据文件正被另一个程序占用，客户端无法启动。文件未做任何改动：
%1
请关闭占用它的程序后再启动客户端。</source>
        <translation>Otro programa está usando el archivo de datos local, por lo que el cliente no puede iniciarse. El archivo no se ha modificado:
%1
Cierre el programa que lo usa y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>没有记住的内容因此丢失。</source>
        <translation>No se ha perdido ningún valor recordado.</translation>
    </message>
    <message>
        <source>设置密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>El archivo de clave de la configuración está dañado y no se puede leer. El archivo dañado se ha guardado sin cambios como:
%1
%2
El cliente usará una clave nueva.</translation>
    </message>
    <message>
        <source>没有记住的密码因此丢失。</source>
        <translation>No se ha perdido ninguna contraseña recordada.</translation>
    </message>
    <message>
        <source>记住密码的密钥文件已损坏，无法读取。损坏的文件已原样保存为：
%1
%2
客户端将使用新的密钥。</source>
        <translation>El archivo de clave de las contraseñas recordadas está dañado y no se puede leer. El archivo dañado se ha guardado sin cambios como:
%1
%2
El cliente usará una clave nueva.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件夹，客户端无法启动。文件夹中的内容未做任何改动：
%1
请让当前用户可以读写该文件夹（例如 chmod u+rwx），然后再启动客户端。</source>
        <translation>No se puede escribir en la carpeta de datos local, por lo que el cliente no puede iniciarse. No se ha modificado nada en la carpeta:
%1
Permita que el usuario actual lea y escriba en la carpeta (por ejemplo, con chmod u+rwx) y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>无法写入本地数据文件，客户端无法启动。文件未做任何改动：
%1
请让当前用户可以读写该文件（例如 chmod u+rw），然后再启动客户端。</source>
        <translation>No se puede escribir en el archivo de datos local, por lo que el cliente no puede iniciarse. El archivo no se ha modificado:
%1
Permita que el usuario actual lea y escriba el archivo (por ejemplo, con chmod u+rw) y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>本地数据文件由较新版本的客户端创建，此版本无法使用，客户端无法启动。文件未做任何改动：
%1
请使用较新版本的客户端；或将它移走后再启动，客户端将使用新的本地数据文件。</source>
        <translation>El archivo de datos local lo creó una versión más reciente del cliente y esta versión no puede usarlo, por lo que el cliente no puede iniciarse. El archivo no se ha modificado:
%1
Use la versión más reciente del cliente, o mueva el archivo a otro lugar y vuelva a iniciarlo: el cliente se iniciará entonces con un archivo de datos local nuevo.</translation>
    </message>
    <message>
        <source>本地数据文件不是本客户端的数据文件（其他程序的数据库、文件夹或管道），客户端无法启动。文件未做任何改动：
%1
请将它移走后再启动客户端，客户端将使用新的本地数据文件。</source>
        <translation>El archivo de datos local no es un archivo de datos de este cliente (es la base de datos de otro programa, una carpeta o una tubería), por lo que el cliente no puede iniciarse. El archivo no se ha modificado:
%1
Muévalo a otro lugar y vuelva a iniciar el cliente: se iniciará entonces con un archivo de datos local nuevo.</translation>
    </message>
    <message>
        <source>本地数据文件的日志位置上不是文件（文件夹或管道等），它已原样移到：
%1
本地数据文件未受影响。</source>
        <translation>Lo que había donde el archivo de datos local guarda su registro no era un archivo (una carpeta, una tubería o similar). Se ha movido, sin cambios, a:
%1
El archivo de datos local no se ha visto afectado.</translation>
    </message>
    <message>
        <source>本地数据文件是一个链接，它指向的位置没有可用的文件：
%1
→ %2
文件和链接均未做任何改动，客户端无法启动。请接上它所在的磁盘或改正该链接后再启动客户端。</source>
        <translation>El archivo de datos locales es un enlace y donde apunta no hay ningún archivo utilizable:
%1
→ %2
Ni el archivo ni el enlace se han modificado y el cliente no puede iniciarse. Conecte el disco en el que está o corrija el enlace y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>本地数据中为以下帐号记住的密码暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>Las contraseñas recordadas en los datos locales para estas cuentas no se pueden leer por ahora, pero se conservan tal cual; vuelva a colocar un archivo de clave en buen estado en su sitio para recuperarlas:
%1</translation>
    </message>
    <message>
        <source>以下记住的内容暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：
%1</source>
        <translation>Estos valores recordados no se pueden leer por ahora, pero se conservan tal cual; vuelva a colocar un archivo de clave en buen estado en su sitio para recuperarlos:
%1</translation>
    </message>
    <message>
        <source>占用它的进程：%1（%2）
</source>
        <translation>La ocupa el proceso %1 (%2)
</translation>
    </message>
    <message>
        <source>另一个客户端（或其他程序）正占用本地数据文件夹，且没有响应，客户端无法启动。文件夹中的内容未做任何改动：
%1
%2请等它结束或将它结束，然后再启动客户端。</source>
        <translation>Otro cliente (u otro programa) ocupa la carpeta de datos locales y no responde, por lo que el cliente no puede iniciarse. No se ha cambiado nada en la carpeta:
%1
%2Espere a que termine, o termínelo, y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>本地数据文件夹中的实例锁文件属于另一个用户（%2，权限 %3），当前用户既不能读取也不能写入它，客户端无法启动：没有这把锁，就无法防止两个客户端同时使用这个文件夹。文件未做任何改动：
%1
请将它移走，或让当前用户可以读取它，然后再启动客户端。</source>
        <translation>El archivo de bloqueo de instancia de la carpeta de datos locales pertenece a otro usuario (%2, permisos %3); el usuario actual no puede leerlo ni escribirlo, por lo que el cliente no puede iniciarse: sin este bloqueo nada impide que dos clientes usen la carpeta a la vez. No se ha cambiado el archivo:
%1
Muévalo a otro lugar o permita que el usuario actual lo lea, y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <source>本地数据文件夹中的实例锁文件无法打开，客户端无法启动：没有这把锁，就无法防止两个客户端同时使用这个文件夹。文件未做任何改动：
%1
原因：%2
请排除该原因后再启动客户端。</source>
        <translation>No se puede abrir el archivo de bloqueo de instancia de la carpeta de datos locales, por lo que el cliente no puede iniciarse: sin este bloqueo nada impide que dos clientes usen la carpeta a la vez. No se ha cambiado el archivo:
%1
Motivo: %2
Elimine la causa y vuelva a iniciar el cliente.</translation>
    </message>
</context>
<context>
    <name>KQ_App_ReadyWindow</name>
    <message>
        <source>应用目录</source>
        <translation>Carpeta de la aplicación</translation>
    </message>
    <message>
        <source>数据目录</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>日志文件</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>应用名称</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>可选语言</source>
        <translation>Idiomas disponibles</translation>
    </message>
    <message>
        <source>终端类型</source>
        <translation>Tipo de terminal</translation>
    </message>
    <message>
        <source>运营商版本</source>
        <translation>Edición del operador</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Envío de archivos</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>版权链接</source>
        <translation>Enlace al aviso legal</translation>
    </message>
    <message>
        <source>托盘图标</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>客户端已就绪</source>
        <translation>El cliente está listo</translation>
    </message>
</context>
</TS>